#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace vestiq {

// A WebSocket over TLS, served by a thread of its own. It dials again whenever the line drops.
class WebSocket {
public:
    struct Options {
        std::string host;
        std::string port;
        std::string target;
        // One more trusted certificate authority, or empty.
        std::string caFile;
        // Sent first on every new line.
        std::string greeting;
    };

    explicit WebSocket(Options options);
    // Sends what is still queued, if the line is up.
    ~WebSocket();

    // Queued until the line is up.
    void Send(std::string text);
    std::vector<std::string> TakeReceived();

private:
    class Line;

    std::unique_ptr<Line> line;
    std::future<void> finished;
};

}  // namespace vestiq
