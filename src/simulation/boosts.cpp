/*
 * Keeps the player's unspent boost units and turns them into running timers or permanent effects.
 * Add puts a unit into the inactive list; ActivateBoost takes one out and either extends the timer
 * named by the boost's id or appends to the permanent list. Get reads both sources to form one
 * multiplier. After a load, Deserialize has to come before MendTimers, which checks the restored
 * timers.
 */
#include "simulation/boosts.h"

#include "simulation/numbers.h"
#include "simulation/ports/screens.h"

namespace vestiq {

void Boosts::OnCreate() {
    GetObject()->KeepAcrossLoads();
    for (const auto& boost : data->boosts) AddTimer(boost.Id());
}

void Boosts::Add(Record<BoostDataObject> boost) {
    int& count = OwnedCount(boost);
    count = AddCounts(count, 1);
    // The new count is stored first, because ActivateBoost looks up the same entry and takes the
    // unit from it.
    if (boost->IsPermanent()) ActivateBoost(boost);
    Port<IHud>().RefreshBoosts();
}

void Boosts::ActivateBoost(Record<BoostDataObject> boost) {
    int& count = OwnedCount(boost);
    if (count <= 0) return;
    --count;
    if (boost->IsPermanent()) {
        permanent.push_back(boost);
    } else {
        // A boost that came with a download gets its timer here.
        AddTimer(boost.Id()).Extend(boost->duration, std::numeric_limits<double>::max());
    }
    Port<IHud>().RefreshBoosts();
}

double Boosts::Get(BoostType type) const {
    double product = 1;
    for (const auto& boost : data->boosts) {
        if (boost->boostType != type) continue;
        // Active values of 2 and 3 give 6, and with none active the product stays 1. A permanent
        // boost listed twice still multiplies once.
        if (GetTimeLeft(boost) > 0 || std::ranges::count(permanent, boost) > 0) product *= boost->value;
    }
    return product;
}

double Boosts::GetTimeLeft(const Record<BoostDataObject>& boost) const {
    const Timer* timer = GetTimer(boost.Id());
    return timer ? timer->TimeLeft() : 0;
}

std::vector<Record<BoostDataObject>> Boosts::ActiveBoosts() const {
    std::vector<Record<BoostDataObject>> active;
    for (const auto& boost : data->boosts) {
        if (GetTimeLeft(boost) > 0) active.push_back(boost);
    }
    active.insert(active.end(), permanent.begin(), permanent.end());
    return active;
}

int Boosts::InactiveBoostsCount() const {
    int total = 0;
    for (const Owned& owned : inactive) total = AddCounts(total, owned.count);
    return total;
}

void Boosts::Serialize(Persistence& p) const {
    // Cleared first, since the permanent ids below are appended.
    p = {};
    Ticker::Serialize(p);
    for (const Owned& owned : inactive) p.inactive[owned.boost.Id()] = owned.count;
    for (const auto& boost : permanent) p.permanent.push_back(boost.Id());
}

void Boosts::Deserialize(const Persistence& p) {
    Ticker::Deserialize(p);
    inactive.clear();
    permanent.clear();
    for (const auto& [id, count] : p.inactive) {
        // An id that the game data lacks finds a null record, and its units are dropped.
        if (auto boost = Find(id)) OwnedCount(boost) = count;
    }
    for (const std::string& id : p.permanent) {
        if (auto boost = Find(id)) permanent.push_back(boost);
    }
}

void Boosts::MendTimers(const OnMend& onMend) {
    constexpr double kMostUnits = std::numeric_limits<int>::max();
    for (const auto& boost : data->boosts) {
        Timer* timer = GetTimer(boost.Id());
        if (!timer || timer->Finished()) continue;
        // Units are counted in an int, so a 60-second boost may have at most 60 * 2147483647
        // seconds left.
        if (!boost->IsPermanent() && timer->TimeLeft() <= boost->duration * kMostUnits) continue;
        timer->Deserialize({});
        onMend("/boosts/timers/" + boost.Id(), "a boost runs longer than its units allow");
    }
}

// Adds an entry with count 0 if the boost has none. The reference points into the vector, so
// adding another entry can invalidate it.
int& Boosts::OwnedCount(const Record<BoostDataObject>& boost) {
    auto found = std::ranges::find(inactive, boost, &Owned::boost);
    return (found != inactive.end() ? *found : inactive.emplace_back(boost)).count;
}

Record<BoostDataObject> Boosts::Find(const std::string& id) const {
    auto found = std::ranges::find(data->boosts, id, &Record<BoostDataObject>::Id);
    return found != data->boosts.end() ? *found : Record<BoostDataObject>();
}

}  // namespace vestiq
