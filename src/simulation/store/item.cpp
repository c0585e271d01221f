/*
 * Works out an item's price and sale time, each the record's curve at a level times the store's
 * upgrade for that item, and adds the store's conditions to the shared rules for unlocking and
 * upgrading. The base class does the paying and the timing, and calls back to OnUnlocked and
 * OnUpgradeBought, which report to the ports.
 */
#include "simulation/store/item.h"

#include "simulation/customers/trends.h"
#include "simulation/ports/analytics.h"
#include "simulation/ports/onboarding.h"
#include "simulation/records/extent.h"
#include "simulation/store/store.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {

void Item::OnCreate() {
    BusinessEntity::OnCreate();
    // The base class opens index 0 at once; in a store that is still locked, the first item has to
    // be shut again.
    SetUnlocked(Unlocked() && GetStore()->Unlocked());
}

double Item::PriceAt(double level) const {
    return data->price.Get(Index(), level) * GetUpgradeManager()->GetValue(UpgradeType::ItemPrice, Index());
}

// A save may hold a level beyond those for which the curve was checked.
double Item::SaleTimeAt(double level) const {
    double factor = GetUpgradeManager()->GetValue(UpgradeType::ItemSaleTime, Index());
    // SalesIn divides by this time, so an upgrade or a falling curve must not bring it down to 0.
    return std::max(kShortestInterval, data->saleTime.Get(Index(), level) * factor);
}

int Item::MaxLevel() const {
    return ToCount(GetStore()->MaxItemLevel() + GetUpgradeManager()->GetValue(UpgradeType::ItemLevelCap, Index()));
}

bool Item::CanUnlock() const { return GetStore()->Unlocked() && BusinessEntity::CanUnlock(); }

bool Item::CanUpgrade(int levels) const {
    // The levels are compared with what is left below the cap, because adding a huge number to
    // Level() could overflow.
    return levels <= MaxLevel() - Level() && !IsAnotherItemBeingUpgraded() && BusinessEntity::CanUpgrade(levels);
}

bool Item::IsAnotherItemBeingUpgraded() const {
    return std::ranges::any_of(GetStore()->Items(), [](const auto& item) { return item->IsUpgrading(); });
}

void Item::OnUnlocked() {
    GetStore()->GetTrends()->Refresh();
    Port<IOnboarding>().SendEvent(OnboardingEvent::ItemUnlocked);
    Port<IAnalytics>().OnUnlockItem(this);
}

void Item::OnUpgradeBought(int newLevel) { Port<IAnalytics>().OnUpgradeItem(this, newLevel); }

void Item::OnResetStore() {
    BusinessEntity::OnResetStore();
    if (Appearance()) Appearance()->OnResetStore();
}

}  // namespace vestiq
