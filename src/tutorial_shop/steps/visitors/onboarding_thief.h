#pragma once

#include "tutorial_shop/steps/visitors/staged_customer_step.h"

namespace vestiq {

// Stages the first thief, whom the player has to tap. Message 1 is the outro.
class OnboardingThief : public StagedCustomerStep {
public:
    OnboardingThief() : StagedCustomerStep(Event::IntroThief, Event::ThiefFocus) {}

    Ref<Object> tapToContinue;

    bool ReadyToArrest() const { return IsPresented(); }
    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void SendIn(Customers& customers) override;
    bool IsOfItsKind(const Customer& customer) const override;
    Ref<Object> Present() override;

    // The camera stays on this spot when the thief is whirled away.
    Ref<Object> spot;
};

}  // namespace vestiq
