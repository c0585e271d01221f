#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

class Till;

enum class ChangeItemState { Inactive, Intro, Menu, Outro };

// Has the player make a till sell something other than the first item. Message 1 is the outro.
class OnboardingChangeItem : public OnboardingStepOf<ChangeItemState> {
public:
    using State = ChangeItemState;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Update() override;
    bool SellsAnotherItem() const;

    Ref<Till> till;
};

}  // namespace vestiq
