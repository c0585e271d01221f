#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

class Till;

enum class ChangeItemState { Inactive, Intro, Menu, Outro };

class HandOverControl;

// Has the player make a till sell something other than the first item. Its messages: open the till; the outro; in the
// panel, choose the second item, whose name fills the placeholder; and close the panel.
class OnboardingChangeItem : public OnboardingStepOf<ChangeItemState> {
public:
    using State = ChangeItemState;

    // Points at the list, the second item in it, and the close button in turn.
    Ref<HandOverControl> hand;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Update() override;
    bool SellsAnotherItem() const;
    void GuideThroughPanel();

    Ref<Till> till;
    // The message on the card.
    size_t shown = 0;
};

}  // namespace vestiq
