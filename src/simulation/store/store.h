#pragma once

#include <array>

#include "engine/scene/templates.h"
#include "simulation/game_event.h"
#include "simulation/numbers.h"
#include "simulation/ports/appearances.h"
#include "simulation/records/store_balance_data_object.h"
#include "simulation/records/store_data_object.h"
#include "simulation/store/business_entity.h"

namespace vestiq {

class Customers;
class Item;
class Manager;
class Till;
class Trends;

// One shop of the chain. Its object also carries its Customers, Trends and UpgradeManager; `data` is the balance
// record that all stores share, with the lengths and multipliers of the bonuses.
class Store : public BusinessEntity<StoreBalanceDataObject>, public WithAppearance<IStoreAppearance> {
public:
    using Persistence = StorePersistence;

    // The span over which setups are compared.
    static constexpr double kSetupHorizon = 1000;

    struct Setup {
        // The index of the item for each till; 0 for a locked one.
        std::array<int, kTillsPerStore> itemPerTill{};
        double money = 0;
    };

    struct Estimate {
        std::array<double, kTillsPerStore> perTill{};
        double total = 0;
    };

    Template itemTemplate;
    Template tillTemplate;
    Template managerTemplate;
    GameEvent revenueBoostTriggered;
    GameEvent accountantTriggered;

    void Initialise(Record<StoreDataObject> record);

    const Record<StoreDataObject>& StoreData() const { return storeData; }
    const Record<LocationDataObject>& Location() const { return storeData->location; }
    const std::vector<Ref<Item>>& Items() const { return items; }
    const std::vector<Ref<Till>>& Tills() const { return tills; }
    const std::vector<Ref<Item>>& UnlockedItems() const { return unlockedItems; }
    const std::vector<Ref<Till>>& UnlockedTills() const { return unlockedTills; }
    // The unlocked tills, the largest order first.
    std::vector<Ref<Till>> TillsByOrderSize() const;
    Ref<Manager> GetManager() const { return manager; }
    Ref<Customers> GetCustomers() const { return customers; }
    Ref<Trends> GetTrends() const { return trends; }

    int MaxItemLevel() const;
    int TillCapacity() const { return ToCount(data->tillCapacity.Get(Index())); }
    int NumberOfTills() const { return ToCount(data->numberOfTills.Get(Index())); }
    int CustomersServed() const;

    const std::string& Currency() const { return currency; }
    // The money of the whole currency. Setting it higher earns the rise, and setting it lower spends the fall.
    double Money() const;
    void SetMoney(double value);
    // Adds what the amount is worth.
    void Earn(double amount) { SetStoreMoney(money + Worth(amount)); }
    void Spend(double amount);
    // This store's own part of the currency's money.
    double StoreMoney() const { return money; }
    void SetStoreMoney(double value) { money = std::min(kMostMoney, value); }
    double EarningBonus() const;
    // What money taken at a till, carried by the manager or won from a thief brings once it reaches the store: the
    // amount times the earning bonus. Every such figure on the screen is shown this way, so that it is what a tap or
    // a tour brings.
    double Worth(double amount) const { return amount * EarningBonus(); }
    // A new draw each time.
    double ThiefReward() const;

    double UnlockCost() const override { return storeData->unlockCost; }
    // With too little money it offers the shop.
    void Unlock() override;

    double PrestigeMultiplier() const { return MultiplierAt(Level()); }
    double NextPrestigeMultiplier() const { return MultiplierAt(MaxPrestige() ? Level() : Level() + 1); }
    bool MaxPrestige() const { return Level() >= std::ssize(storeData->prestigeCost); }
    double PrestigeCost() const { return MaxPrestige() ? 0 : storeData->prestigeCost[Level()]; }
    bool CanPrestige() const { return !MaxPrestige() && Money() >= PrestigeCost(); }
    // The prestige itself; the caller has paid for it.
    void ResetStore();

    // Which item each till should sell to make the most in a span, and what that makes before any bonus.
    Setup GetBestSetup(double seconds = kSetupHorizon) const;
    bool IsBestSetup() const;
    // What the tills would take in a span as they are set now, before any bonus.
    Estimate Simulate(double seconds) const;

    Timer& EarningBonusTimer() const { return *GetTimer("earningbonus"); }
    double ActualRewardedVideoBonusMultiplier() const;
    // Shows an advert, whose reward is the Do operation; HireAccountant is alike.
    void ActivateRewardedVideoBonus();
    void DoActivateRewardedVideoBonus();

    Timer& AccountantTimer() const { return *GetTimer("accountant"); }
    bool AccountantActive() const { return !AccountantTimer().Finished(); }
    void HireAccountant();
    void DoHireAccountant();
    void ScheduleAccountantNotification() const;
    // Announces the end of everything that is running in the store.
    void ScheduleNotifications() const;

    // Schedules "Your <what> in <location> has ended!" for the end of a timer, or withdraws it when that has passed.
    void AnnounceEnd(const std::string& category, std::string_view what, const Timer& timer) const;

    // The sounds of everyday trade are heard only in the location that is loaded.
    void PlayIfShown(std::string_view sound) const;

    // The store takes steps of its own within one of the business. These two follow them: the game time that the
    // current one reaches, and the seconds from there to the end of the whole Tick of the business.
    DateTime Now() const;
    double SecondsAhead() const { return secondsAhead; }
    void Tick(double seconds) override;

    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);
    // A store's level counts its prestiges, and its record lists them.
    int TopLevel() const override { return static_cast<int>(storeData->prestigeMultiplier.size()) - 1; }
    // After a load: an item above its top level, which rests on the upgrades, goes back to level 0.
    void MendLevels(const OnMend& onMend);
    // After a load: a bonus, a contract or a campaign that runs longer than its record allows stops, with nothing for
    // it, and so does an upgrade that would end above its top level; one that runs longer than its curve is cut.
    void MendTimers(const OnMend& onMend);

private:
    friend class BusinessEntityBase;

    void OnCreate() override;
    bool ShouldStopTimerOnResetStore(const Timer& timer) const override;

    double MultiplierAt(int prestige) const;
    void ScheduleEarningBonusNotification() const;
    void ListUnlocked();
    void OpenFirstTillAndItem();
    void ListTickers();
    double StepInBulk(double seconds);
    double StepLive(double seconds);
    void Advance(double step);

    Record<StoreDataObject> storeData;
    std::string currency;
    double money = 0;

    std::vector<Ref<Item>> items, unlockedItems;
    std::vector<Ref<Till>> tills, unlockedTills;
    Ref<Manager> manager;
    Ref<Customers> customers;
    Ref<Trends> trends;

    std::vector<Ref<Ticker>> tickers;
    double secondsIntoTick = 0;
    double secondsAhead = 0;
    // Worked out once for all the tills of a bulk step.
    std::optional<bool> bestSetupInBulk;
};

}  // namespace vestiq
