#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class CelebrationState { Inactive, Active };

// Cheers a milestone, once. Its object then stays active, so its Restriction must hold no flags.
class OnboardingCelebration : public OnboardingStepOf<CelebrationState> {
public:
    using State = CelebrationState;

    Event activate{};

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
};

}  // namespace vestiq
