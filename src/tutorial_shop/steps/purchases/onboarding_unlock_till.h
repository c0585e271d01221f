#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class UnlockTillState { Inactive, Intro, Outro };

// Points at the second till once it can be paid for. Message 1 is the outro, which stays up while the store saves for
// the second item, so that the next lesson follows on.
class OnboardingUnlockTill : public OnboardingStepOf<UnlockTillState> {
public:
    using State = UnlockTillState;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    Routine Conclude();
};

}  // namespace vestiq
