#pragma once

#include <array>
#include <deque>

#include "engine/scene/object.h"
#include "simulation/records/upgrade_data_object.h"
#include "simulation/save/persistence.h"

namespace vestiq {

// The one-off upgrades of a store, which a prestige takes away again.
class UpgradeManager : public Component {
public:
    using Persistence = UpgradeManagerPersistence;

    // One level of a record, for one item or till or for the whole store.
    struct Upgrade : Tracked {
        Record<UpgradeDataObject> data;
        int level = 0;
        int index = 0;
        double cost = 0;
        bool purchased = false;
    };

    std::vector<Record<UpgradeDataObject>> upgradesData;

    void Initialise();
    // The cheapest first.
    const std::vector<Ref<Upgrade>>& Upgrades() const { return upgrades; }
    // What has been bought, together: a factor or, for a level cap, the levels added.
    double GetValue(UpgradeType type, int index = 0) const;

    // Does nothing when the money is short or the upgrade is owned already.
    void Purchase(Ref<Upgrade> upgrade);
    bool CanPurchase() const;

    void OnResetStore();
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);

private:
    void AddLevel(const Record<UpgradeDataObject>& record, int level);
    double Combine(UpgradeType type, int index) const;

    std::deque<Upgrade> entries;
    std::vector<Ref<Upgrade>> upgrades;
    // By type and index.
    mutable std::array<std::vector<double>, kUpgradeTypes> cachedValues;
};

}  // namespace vestiq
