/*
 * Fades the toast by elapsed time and destroys it at zero.
 */
#include "zentara/panel/reward_behaviour.h"

#include <algorithm>

#include "engine/core/frame_time.h"

namespace vestiq {

void RewardBehaviour::Init(const std::string& earnedQexAmount) {
    rewardAmountText->SetValue("+" + earnedQexAmount + " tokens earned!");
}

void RewardBehaviour::OnUpdate() {
    // With a duration of 2, a frame of 0.5 seconds takes 0.25 off the alpha.
    time += Time::Delta() / duration;
    group->alpha = std::max(1 - time, 0.0f);
    if (group->alpha <= 0) GetObject()->Destroy();
}

}  // namespace vestiq
