/*
 * Carries one rewarded advert from request to payout. ShowRewardedVideo stores the reward,
 * OnRewardedVideoFinished marks it as earned, and OnRewardedVideoClosed pays it if marked or drops
 * it otherwise, so finishing has to be reported before closing. The sound is muted from shown to
 * closed.
 */
#include "tutorial_shop/adverts/advertising.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "simulation/ports/port.h"
#include "simulation/ports/sound.h"
#include "tutorial_shop/adverts/rewarded_ad_service.h"
#include "tutorial_shop/reports/analytics.h"

namespace vestiq {

void Advertising::Before() { Resources::Instantiate("advertising"); }

void Advertising::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    Services::Bind<IAdvertising>(this);
}

bool Advertising::CanShowRewardedVideo() const {
    return !IsPlayingRewardedVideo() && GetObject()->Get<RewardedAdService>()->CanShowRewardedVideo();
}

void Advertising::ShowRewardedVideo(std::function<void()> reward, std::string where) {
    if (!reward) Log::Error("null");
    // All three fields are set before the service is called, so a callback that arrives during the
    // call finds them ready.
    shouldReward = false;
    placement = std::move(where);
    onRewarded = std::move(reward);
    GetObject()->Get<RewardedAdService>()->ShowRewardedVideo();
    Singleton::Get<Analytics>()->OnShowRewardedVideo(placement);
}

void Advertising::OnRewardedVideoShown() { Port<ISound>().Mute(); }

void Advertising::OnRewardedVideoFinished() {
    shouldReward = true;
    Singleton::Get<Analytics>()->OnFinishRewardedVideo(placement);
}

void Advertising::OnRewardedVideoClosed() {
    Singleton::Get<Analytics>()->OnCloseRewardedVideo(std::exchange(placement, {}));
    Port<ISound>().Unmute();
    if (std::exchange(shouldReward, false)) {
        StartRoutine(Reward());
    } else {
        onRewarded = nullptr;
    }
}

// The reward waits a frame so that it never runs inside the advert service's callback.
Routine Advertising::Reward() {
    co_await NextFrame();
    // The member is emptied before the call, so a reward that asks for another advert can store a
    // new one without losing it.
    if (auto reward = std::exchange(onRewarded, {})) reward();
}

}  // namespace vestiq
