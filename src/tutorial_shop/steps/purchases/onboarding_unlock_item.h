#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class UnlockItemState { Inactive, Active, Finished };

// Points at the second item once it can be paid for.
class OnboardingUnlockItem : public OnboardingStepOf<UnlockItemState> {
public:
    using State = UnlockItemState;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
};

}  // namespace vestiq
