#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

class Item;

enum class UpgradeItemState { Inactive, Active, Menu, Exit, Outro };

// Has the player start the first item's research, and then hands over the first gems and the shop. Its messages: open
// the item; the outro; and a reminder.
class OnboardingUpgradeItem : public OnboardingStepOf<UpgradeItemState> {
public:
    using State = UpgradeItemState;

    float timeToEnd = 4;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Update() override;
    void GiveGems();
    static Ref<Item> GetItem();
    static void ShowShop();
};

}  // namespace vestiq
