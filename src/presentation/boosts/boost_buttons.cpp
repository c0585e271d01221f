/*
 * Fills the boost rows and the popup, and carries a use through to the simulation. A row's button
 * has the inventory open the popup, whose button activates the boost and has the lists rebuilt. A
 * running row counts down in each update, so it needs its boost before the first one.
 */
#include "presentation/boosts/boost_buttons.h"

#include "framework/text/time_span_extension.h"
#include "presentation/boosts/boost_inventory.h"
#include "simulation/business.h"

namespace vestiq {

void ActiveBoostButton::SetBoost(Record<BoostDataObject> value) {
    boost = std::move(value);
    view.Show(boost);
    ShowTime();
}

double ActiveBoostButton::SecondsLeft() const { return Singleton::Get<Business>()->boosts->GetTimeLeft(boost); }

void ActiveBoostButton::ShowTime() {
    timeLeft->SetValue(boost->IsPermanent() ? "Permanent" : ToPrettyString(SecondsLeft()));
}

void ActiveBoostButton::OnUpdate() {
    ShowTime();
    if (!boost->IsPermanent() && SecondsLeft() <= 0) GetInParent<BoostInventory>()->Refresh();
}

void InactiveBoostButton::SetBoost(Record<BoostDataObject> boost) {
    view.Show(boost);
    // Without this, a second SetBoost would leave two handlers, and one tap would ask about both
    // boosts.
    use->onClick.Remove(this);
    use->onClick.Add(this, [this, boost] { GetInParent<BoostInventory>()->Confirm(boost, this); });
}

void InactiveBoostContent::SetBoost(Record<BoostDataObject> boost) {
    view.Show(boost);
    // The popup serves one boost after another, and a handler left from an earlier opening would
    // use that boost too.
    use->onClick.Remove(this);
    use->onClick.Add(this, [this, boost] { Use(boost); });
}

// The list may have been rebuilt since the popup opened, and its row be gone.
void InactiveBoostContent::Use(Record<BoostDataObject> boost) {
    Singleton::Get<Business>()->boosts->ActivateBoost(std::move(boost));
    if (button) button->GetObject()->Destroy();
    Close();
    GetInParent<BoostInventory>()->Refresh();
}

}  // namespace vestiq
