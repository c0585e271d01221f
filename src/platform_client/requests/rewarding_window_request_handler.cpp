#include "platform_client/requests/rewarding_window_request_handler.h"

#include "platform_client/tolvar_platform_client.h"
#include "platform_client/wire/Service.h"

namespace vestiq {

RewardingWindowRequestHandler::RewardingWindowRequestHandler(TolvarPlatformClient& client, std::string nftId)
    : RequestHandler(client, "RewardingWindowRequestHandler"), nftId(std::move(nftId)) {}

RequestStatus RewardingWindowRequestHandler::Call(wire::ServiceClient& service) {
    window = {};
    service.getRewardingWindow(window, SessionId(), nftId);
    log("RewardingWindowRequestHandler Succeeded. Remaining time:{} for nft id:{}", window.secs, window.nftID);
    return RequestStatus::SuccessCompleted;
}

void RewardingWindowRequestHandler::OnRequestCompletedCallback(RequestStatus outcome) {
    bool answered = outcome == RequestStatus::SuccessCompleted;
    client.rewardingWindowRequestResulted.Raise(answered ? window.nftID : nftId, answered ? window.secs : 0, outcome);
}

}  // namespace vestiq
