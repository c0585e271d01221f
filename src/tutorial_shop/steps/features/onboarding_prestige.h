#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class PrestigeState { Inactive, Intro, Menu };

// Reveals the prestige button, and ends when its dialog opens.
class OnboardingPrestige : public OnboardingStepOf<PrestigeState> {
public:
    using State = PrestigeState;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
};

}  // namespace vestiq
