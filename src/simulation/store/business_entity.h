#pragma once

#include "simulation/kernel/ticker.h"
#include "simulation/records/business_entity_data_object.h"
#include "simulation/save/persistence.h"

namespace vestiq {

class Business;
class Store;
class UpgradeManager;

// Something that the player unlocks and upgrades: a store, an item, a till or a manager.
class BusinessEntityBase : public Ticker {
public:
    using Persistence = BusinessEntityPersistence;

    // Its place among its kind, from 0.
    int Index() const { return index; }
    // From 0; the player sees one more. A store's level counts its prestiges.
    int Level() const { return level; }
    bool Unlocked() const { return unlocked; }

    Ref<Store> GetStore() const { return store; }
    Ref<Business> GetBusiness() const { return business; }
    Ref<UpgradeManager> GetUpgradeManager() const { return upgradeManager; }

    virtual double UnlockCost() const { return Curves().unlockCost.Get(index) * CostMultiplier(); }
    // Whether it is next in line. Money is not asked.
    virtual bool CanUnlock() const;
    virtual void Unlock();

    // The price of the next `levels` levels.
    virtual double GetUpgradeCost(int levels) const;
    // How many levels the money buys now.
    int MaxUpgrades() const;
    virtual bool CanUpgrade(int levels) const;
    void Upgrade(int levels);

    double UpgradeTime() const { return Curves().upgradeTime.Get(index, level); }
    Timer& UpgradeTimer() const { return *GetTimer("upgrade"); }
    bool IsUpgrading() const { return !UpgradeTimer().Finished(); }
    void FastForwardUpgrade(double seconds);
    void ScheduleUpgradeNotification() const;
    // The highest level that it may reach.
    virtual int TopLevel() const { return kMostLevel; }
    // After a load: an upgrade that would end above the top level stops, with nothing for it, and one that runs longer
    // than its curve gives is cut to the curve's time. `path` is where the entity stands in the save.
    void MendUpgrade(const std::string& path, const OnMend& onMend);

    void OnTimerFinished(std::string_view action) override;
    void OnResetStore() override;
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);

protected:
    void OnCreate() override;
    virtual const EntityCurves& Curves() const = 0;
    // The store's own scale of prices.
    double CostMultiplier() const;
    virtual void OnUnlocked() {}
    virtual void OnUpgradeBought(int /*newLevel*/) {}

    void SetLevel(int value) { level = value; }
    void SetUnlocked(bool value);

private:
    // A store opens its first till and item.
    friend class Store;

    std::string NotificationId() const;

    Ref<Store> store;
    Ref<Business> business;
    Ref<UpgradeManager> upgradeManager;
    int index = 0;
    int level = 0;
    int upgradeLevels = 1;
    bool unlocked = false;
};

// One record serves every entity of a kind.
template <class T>
class BusinessEntity : public BusinessEntityBase {
public:
    Record<T> data;

private:
    const EntityCurves& Curves() const final { return *data; }
};

}  // namespace vestiq
