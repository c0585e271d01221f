#pragma once

#include <functional>
#include <string>

#include "simulation/ports/port.h"

namespace vestiq {

// Rewarded videos. Without them, none is ever ready.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    virtual bool CanShowRewardedVideo() const { return false; }
    virtual bool IsPlayingRewardedVideo() const { return false; }
    // The reward runs only if the video is watched to its end.
    virtual void ShowRewardedVideo(std::function<void()> /*onRewarded*/, std::string /*placement*/) {}
};

}  // namespace vestiq
