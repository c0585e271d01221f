#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vestiq {

// A line to the wallet bridge, which carries text both ways.
class BridgeLine {
public:
    virtual ~BridgeLine() = default;

    // Queued until the line is up.
    virtual void Send(std::string text) = 0;
    virtual std::vector<std::string> TakeReceived() = 0;
};

// Where the bridge is.
struct BridgeAddress {
    std::string host;
    std::string port;
    std::string target;
    // One more trusted certificate authority, or empty.
    std::string caFile;
    // Sent first on every new line.
    std::string greeting;
};

// Opens the lines of wallet sessions. Where none is provided, a session dials a WebSocket.
class IBridgeDialer {
public:
    virtual ~IBridgeDialer() = default;

    virtual std::unique_ptr<BridgeLine> Dial(BridgeAddress address) = 0;
};

}  // namespace vestiq
