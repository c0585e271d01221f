#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class UpgradesState { Inactive, Active, Menu };

// Reveals the button of the store's upgrades, and ends when their list opens.
class OnboardingUpgrades : public OnboardingStepOf<UpgradesState> {
public:
    using State = UpgradesState;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
};

}  // namespace vestiq
