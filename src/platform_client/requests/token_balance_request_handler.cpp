#include "platform_client/requests/token_balance_request_handler.h"

#include "platform_client/tolvar_platform_client.h"
#include "platform_client/wire/Service.h"

namespace vestiq {

TokenBalanceRequestHandler::TokenBalanceRequestHandler(TolvarPlatformClient& client, std::string walletAddress,
                                                       std::string nftId)
    : RequestHandler(client, "TokenBalanceRequestHandler"),
      walletAddress(std::move(walletAddress)),
      nftId(std::move(nftId)) {}

RequestStatus TokenBalanceRequestHandler::Call(wire::ServiceClient& service) {
    tokenBalance = {};
    service.getTokenBalance(tokenBalance, SessionId(), walletAddress, nftId);
    log("Reading Token Balances Succeeded. QEX balance:{}, nft id:{}", tokenBalance.tokens, tokenBalance.nftID);
    return RequestStatus::SuccessCompleted;
}

void TokenBalanceRequestHandler::OnRequestCompletedCallback(RequestStatus outcome) {
    bool answered = outcome == RequestStatus::SuccessCompleted;
    client.tokenBalanceRequestResulted.Raise(answered ? tokenBalance.nftID : nftId, answered ? tokenBalance.tokens : "",
                                             outcome);
}

}  // namespace vestiq
