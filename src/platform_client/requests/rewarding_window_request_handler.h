#pragma once

#include "platform_client/requests/request_handler.h"

namespace vestiq {

// Asks how much longer an NFT earns tokens.
class RewardingWindowRequestHandler final : public RequestHandler {
public:
    RewardingWindowRequestHandler(TolvarPlatformClient& client, std::string nftId);

private:
    RequestStatus Call(wire::ServiceClient& service) override;
    void OnRequestCompletedCallback(RequestStatus outcome) override;

    std::string nftId;
    wire::RewardingWindow window;
};

}  // namespace vestiq
