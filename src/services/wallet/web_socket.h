#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "services/wallet/bridge_line.h"

namespace vestiq {

// A WebSocket over TLS, served by a thread of its own. It dials again whenever the line drops.
class WebSocket : public BridgeLine {
public:
    using Options = BridgeAddress;

    explicit WebSocket(Options options);
    // Sends what is still queued, if the line is up.
    ~WebSocket() override;

    void Send(std::string text) override;
    std::vector<std::string> TakeReceived() override;

private:
    class Line;

    std::unique_ptr<Line> line;
    std::future<void> finished;
};

}  // namespace vestiq
