#pragma once

#include <functional>

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class CelebrationState { Inactive, Active };

// Cheers a milestone, once. Its object then stays active, so its Restriction must hold no flags.
class OnboardingCelebration : public OnboardingStepOf<CelebrationState> {
public:
    using State = CelebrationState;

    Event activate{};
    // For a line that tells of the store as it is when the ribbon shows, which may be some time after the milestone.
    Ref<Text> line;
    std::function<std::string()> describe;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
};

}  // namespace vestiq
