/*
 * Points at the second item once there is enough money for it, and completes when an unlock is
 * reported.
 */
#include "tutorial_shop/steps/purchases/onboarding_unlock_item.h"

#include "simulation/business.h"
#include "simulation/store/item.h"

namespace vestiq {

std::optional<UnlockItemState> OnboardingUnlockItem::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::EnoughMoneyToUnlockItem && CanActivate(), State::Active);
    return If(state == State::Active && e == Event::ItemUnlocked, State::Finished);
}

void OnboardingUnlockItem::Enter(State to, State /*from*/) {
    // An item that is already unlocked ends the lesson at once, with no wait for ItemUnlocked.
    if (to == State::Active && !FirstStore()->Items()[1]->Unlocked()) return PointAtTarget();
    ShowLinked("camera", false);
    OnComplete();
}

}  // namespace vestiq
