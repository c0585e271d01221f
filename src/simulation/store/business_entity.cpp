/*
 * Keeps the level, the lock and the timed upgrade that stores, items, tills and managers share. A
 * paid upgrade either raises the level at once or starts a timer, whose end raises it by the
 * stored upgradeLevels; until then IsUpgrading blocks another. Costs come from the virtual Curves
 * at the entity's index, and the money is the store's. After creation the lock has to change
 * through SetUnlocked, which also rebuilds the store's lists of unlocked entities.
 */
#include "simulation/store/business_entity.h"

#include <fmt/core.h>

#include "simulation/business.h"
#include "simulation/ports/announcements.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {
namespace {

constexpr int kMostUpgrades = 1'000'000'000;

}  // namespace

void BusinessEntityBase::OnCreate() {
    store = GetInParent<Store>();
    business = GetInParent<Business>();
    upgradeManager = GetInParent<UpgradeManager>();
    // The place among the siblings is the index, so the order of creation picks an entity's curves
    // and decides which one starts unlocked.
    index = GetObject()->SiblingIndex();
    unlocked = index == 0;
    AddTimer("upgrade");
}

void BusinessEntityBase::SetUnlocked(bool value) {
    unlocked = value;
    store->ListUnlocked();
}

bool BusinessEntityBase::CanUnlock() const {
    if (unlocked) return false;
    return index == 0 || GetObject()->Parent()->Child(index - 1)->Get<BusinessEntityBase>()->unlocked;
}

void BusinessEntityBase::Unlock() {
    if (!CanUnlock() || store->Money() < UnlockCost()) return;
    store->Spend(UnlockCost());
    SetUnlocked(true);
    OnUnlocked();
}

double BusinessEntityBase::GetUpgradeCost(int levels) const {
    if (levels == 0) return 0;
    Function cost = Curves().upgradeCost.Get(index);
    // At level 4, 3 more levels cost Sum(6) - Sum(3), which takes off the levels already paid for.
    // At level 0 there are none, so Sum is not asked for -1.
    return (cost.Sum(level - 1.0 + levels) - (level > 0 ? cost.Sum(level - 1) : 0)) * CostMultiplier();
}

double BusinessEntityBase::CostMultiplier() const { return store->StoreData()->costMultiplier; }

// Digit by digit, from the highest.
int BusinessEntityBase::MaxUpgrades() const {
    double money = store->Money();
    if (money >= GetUpgradeCost(kMostUpgrades)) return kMostUpgrades;
    int levels = 0;
    // With money for 2,345 levels the loop adds 1,000 twice, 100 three times, 10 four times and 1
    // five times. It relies on a cost that does not fall as levels are added.
    for (int step = 1'000'000; step > 0; step /= 10) {
        while (levels + step < kMostUpgrades && money >= GetUpgradeCost(levels + step)) levels += step;
    }
    return levels;
}

bool BusinessEntityBase::CanUpgrade(int levels) const {
    return unlocked && levels > 0 && !IsUpgrading() && store->Money() >= GetUpgradeCost(levels);
}

void BusinessEntityBase::Upgrade(int levels) {
    if (!CanUpgrade(levels)) return;
    int newLevel = AddCounts(level, levels);
    upgradeLevels = levels;
    // Charged while level is still the old one, since the price is counted from it.
    store->Spend(GetUpgradeCost(levels));
    if (UpgradeTime() > 0) {
        UpgradeTimer().Start(UpgradeTime(), "upgrade");
        ScheduleUpgradeNotification();
    } else {
        level = newLevel;
    }
    OnUpgradeBought(newLevel);
}

void BusinessEntityBase::FastForwardUpgrade(double seconds) {
    UpgradeTimer().Tick(seconds);
    // Removes the announcement if the skip has ended the upgrade, and otherwise gives it the new
    // time left.
    ScheduleUpgradeNotification();
}

void BusinessEntityBase::MendUpgrade(const std::string& path, const OnMend& onMend) {
    Timer& timer = UpgradeTimer();
    if (timer.Finished()) return;
    // Widened to long long, because a save could hold two numbers whose sum overflows an int.
    if (static_cast<long long>(level) + upgradeLevels > TopLevel()) {
        timer.Deserialize({});
        onMend(path + "/timers/upgrade", "an upgrade would end above the top level");
    } else if (double most = std::max(0.0, UpgradeTime()); timer.Duration() > most) {
        // With 60 allowed, a timer of 100 that has 80 left gets 60 left, and one that has 40 left
        // keeps its 40.
        timer.Deserialize({most, most - std::min(timer.TimeLeft(), most), timer.Action()});
        onMend(path + "/timers/upgrade", "an upgrade runs longer than its curve gives");
    }
}

void BusinessEntityBase::ScheduleUpgradeNotification() const {
    if (!IsUpgrading()) return Port<IAnnouncements>().Remove(NotificationId());
    std::string text =
        fmt::format("{} in {} are now at level {}!", GetObject()->Name(), store->Location()->locationName, level + 2LL);
    Port<IAnnouncements>().Add("item_upgrade", NotificationId(), text, UpgradeTimer().TimeLeft());
}

std::string BusinessEntityBase::NotificationId() const {
    return fmt::format("{}_{}_{}", TypeName(typeid(*this)), store->Index(), index);
}

void BusinessEntityBase::OnTimerFinished(std::string_view action) {
    if (action == "upgrade") level = AddCounts(level, upgradeLevels);
}

void BusinessEntityBase::OnResetStore() {
    bool wasUpgrading = IsUpgrading();
    Ticker::OnResetStore();
    if (wasUpgrading) ScheduleUpgradeNotification();
    level = 0;
    SetUnlocked(index == 0);
}

void BusinessEntityBase::Serialize(Persistence& p) const {
    Ticker::Serialize(p);
    p.level = level;
    p.unlocked = unlocked;
    p.upgradeLevels = upgradeLevels;
}

void BusinessEntityBase::Deserialize(const Persistence& p) {
    Ticker::Deserialize(p);
    level = p.level;
    upgradeLevels = p.upgradeLevels;
    SetUnlocked(p.unlocked);
}

}  // namespace vestiq
