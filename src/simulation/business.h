#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "framework/singleton.h"
#include "simulation/boosts.h"
#include "simulation/records/business_data_object.h"
#include "simulation/save/pending_save.h"
#include "simulation/store/store.h"

namespace vestiq {

// The root of the simulation: it owns the stores and game time, saves and loads, and makes up for the time away.
// The stores are the only children of its object.
class Business : public Singleton {
public:
    using Persistence = BusinessPersistence;

    // What a location made, and how long it took, since the player was last there.
    struct Visit {
        double earned = 0;
        TimeSpan away{};
    };

    Record<BusinessDataObject> data;
    Template storeTemplate;
    Ref<Boosts> boosts;
    // The map screen; null in a game without one.
    Ref<Object> map;

    // The start-up hook: registers the game data before any store reads it.
    static void BeforeFirstScene();
    // It loads, and ticks, before anything reads it.
    int Order() const override { return -100; }

    const std::vector<Ref<Store>>& Stores() const { return stores; }
    const std::vector<Record<LocationDataObject>>& Locations() const { return data->locations; }
    std::vector<Ref<Store>> GetStores(const Record<LocationDataObject>& location) const;
    Ref<Store> GetStore(const Record<LocationDataObject>& location, int index) const;
    Ref<Store> GetStore(const Record<StoreDataObject>& store) const;
    // The first locked store that the money would pay for, or null.
    Ref<Store> GetStoreToUnlock() const;

    Ref<Store> CurrentStore() const { return currentStore; }
    // Moves neither the camera nor the scene, as SwitchStore does.
    void SetCurrentStore(Ref<Store> store) { currentStore = store; }
    int CurrentStoreIndexInLocation() const;
    void SwitchStore(Ref<Store> store);

    // A currency's money is that of all its stores.
    double GetMoney(const std::string& currency) const;
    // With no earning bonus.
    void AddMoney(Ref<Store> store, double amount);
    // Empties the earlier stores first. When there is too little it spends nothing and offers the shop.
    void SpendMoney(const std::string& currency, double amount);
    void SpendMoney(Ref<Store> store, double amount) { SpendMoney(store->Currency(), amount); }
    // What a location's stores would earn in a span.
    double GetInstantCash(const Record<LocationDataObject>& location, double seconds) const;
    double Gems() const { return gems; }
    void SetGems(double value) { gems = value; }

    DateTime CreationDate() const { return creationDate; }
    double Lifetime() const { return lifetime; }
    // Inside Tick, the game time at which the current step began.
    DateTime Now() const { return AddSeconds(creationDate, lifetime); }
    // Where the Tick in progress ends, and how far that is from Now.
    DateTime NextNow() const { return AddSeconds(creationDate, lifetime + secondsAhead); }
    double SecondsAhead() const { return secondsAhead; }
    double TimeMultiplier() const { return timeMultiplier; }
    void SetTimeMultiplier(double value) { timeMultiplier = value; }
    void Tick(double seconds);

    // Records a visit now, and compares it with the last one.
    Visit OnVisit(const Record<LocationDataObject>& location);
    const std::map<std::string, LocationVisit>& LastVisits() const { return lastVisits; }

    bool IsMapOpen() const { return map && map->IsActive(); }
    void OpenMap();
    void CloseMap();
    void HideZentaraButton();
    void ShowZentaraButton();

    Persistence Serialize() const;
    // Applies a checked save to a new business, and makes up for the time since it was written. What does not fit the
    // game data is set back to its default first, and `onMend` hears of it.
    void Deserialize(const Persistence& p, const OnMend& onMend = [](std::string, std::string) {});
    // Does nothing until Load has run, so that an empty game is never written over the real one.
    void Save();
    void Load();
    bool IsLoaded() const { return loaded; }
    // Of frames, whatever the time scale, since the last save. While the game plays it saves again at
    // kSecondsBetweenSaves, which leaves room for the write within the half minute that a kill may lose.
    double SecondsSinceSave() const { return secondsSinceSave; }
    static constexpr double kSecondsBetweenSaves = 25;

private:
    void Register() override;
    void OnStart() override { Load(); }
    void OnUpdate() override;
    void OnBackground() override;
    void OnForeground() override;

    void BeginAutosave();
    void FinishAutosave();
    void CatchUpSince(DateTime left);
    void ShowMap();
    void WelcomeBack();
    void AimCamera(bool eased) const;

    std::vector<Ref<Store>> stores;
    Ref<Store> currentStore;
    DateTime creationDate = UtcNow();
    double lifetime = 0;
    double secondsAhead = 0;
    double timeMultiplier = 1;
    double gems = 0;
    std::map<std::string, LocationVisit> lastVisits;
    std::optional<DateTime> pauseTime;
    double secondsSinceSave = 0;
    PendingSave pendingSave;
    bool loaded = false;
};

}  // namespace vestiq
