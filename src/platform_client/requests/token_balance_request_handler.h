#pragma once

#include "platform_client/requests/request_handler.h"

namespace vestiq {

// Asks for the tokens that one of a wallet's NFTs has earned.
class TokenBalanceRequestHandler final : public RequestHandler {
public:
    TokenBalanceRequestHandler(TolvarPlatformClient& client, std::string walletAddress, std::string nftId);

private:
    RequestStatus Call(wire::ServiceClient& service) override;
    void OnRequestCompletedCallback(RequestStatus outcome) override;

    std::string walletAddress;
    std::string nftId;
    wire::TokenBalance tokenBalance;
};

}  // namespace vestiq
