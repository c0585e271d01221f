#pragma once

#include "framework/singleton.h"
#include "simulation/ports/advertising.h"

namespace vestiq {

// Where every feature asks for a rewarded video. The RewardedAdService on the same object does the showing.
class Advertising : public Singleton, public IAdvertising {
public:
    // The start-up hook.
    static void Before();

    bool CanShowRewardedVideo() const override;
    bool IsPlayingRewardedVideo() const override { return onRewarded != nullptr; }
    void ShowRewardedVideo(std::function<void()> reward, std::string where) override;

    void OnRewardedVideoShown();
    void OnRewardedVideoFinished();
    void OnRewardedVideoClosed();

private:
    void Register() override;
    Routine Reward();

    std::function<void()> onRewarded;
    std::string placement;
    bool shouldReward = false;
};

}  // namespace vestiq
