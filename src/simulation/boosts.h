#pragma once

#include "simulation/kernel/ticker.h"
#include "simulation/records/boost_data_object.h"
#include "simulation/save/persistence.h"

namespace vestiq {

// The boosts that the player owns and those that are running.
class Boosts : public Ticker {
public:
    using Persistence = BoostsPersistence;

    struct Owned {
        Record<BoostDataObject> boost;
        int count = 0;
    };

    Record<BoostsData> data;

    // One more unit. A permanent boost starts at once.
    void Add(Record<BoostDataObject> boost);
    // Spends a unit, if one is owned. A boost that is running runs that much longer.
    void ActivateBoost(Record<BoostDataObject> boost);

    // The product of the active boosts of one kind.
    double Get(BoostType type) const;
    double GetTimeLeft(const Record<BoostDataObject>& boost) const;
    // Those that are running, then the permanent ones.
    std::vector<Record<BoostDataObject>> ActiveBoosts() const;
    // An entry stays when its count falls to 0.
    const std::vector<Owned>& InactiveBoosts() const { return inactive; }
    int InactiveBoostsCount() const;

    void OnTimerFinished(std::string_view) override {}
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);
    // After a load: a boost that runs longer than any number of its units could make it, or a permanent one that runs
    // at all, stops.
    void MendTimers(const OnMend& onMend);

private:
    void OnCreate() override;
    int& OwnedCount(const Record<BoostDataObject>& boost);
    Record<BoostDataObject> Find(const std::string& id) const;

    std::vector<Owned> inactive;
    std::vector<Record<BoostDataObject>> permanent;
};

}  // namespace vestiq
