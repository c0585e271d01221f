/*
 * Moves the simulation on through time and stores it. OnUpdate feeds scaled frame time to Tick,
 * which advances the stores, the shop and the boosts in common steps; time away goes through the
 * same Tick by way of CatchUpSince, after a load and on return from the background. Saving has two
 * routes: an autosave that is begun in one frame and put in a later one, and Save, which does it
 * all in one call. Register has to create the stores before Load, because saved stores are matched
 * to them by position.
 */
#include "simulation/business.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "services/settings/settings.h"
#include "simulation/ports/analytics.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/screens.h"
#include "simulation/ports/shop.h"
#include "simulation/restriction.h"
#include "simulation/save/stored_save.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// A clock that is wrong by centuries must not hang the game at every start.
constexpr double kLongestAbsence = 5 * 366 * 86400.0;

}  // namespace

void Business::BeforeFirstScene() { Resources::Instantiate("gamedata"); }

void Business::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    if (map) {
        map->KeepAcrossLoads();
        map->SetActive(false);
    }
    Time::SetTargetFrameRate(60);
    for (const auto& record : data->stores) {
        stores.push_back(Instantiate(storeTemplate, GetObject())->Get<Store>());
        stores.back()->Initialise(record);
    }
    // The game data needs at least one store, as front() of an empty vector is undefined.
    currentStore = stores.front();
}

std::vector<Ref<Store>> Business::GetStores(const Record<LocationDataObject>& location) const {
    std::vector<Ref<Store>> found = stores;
    std::erase_if(found, [&](const auto& store) { return store->Location() != location; });
    return found;
}

Ref<Store> Business::GetStore(const Record<LocationDataObject>& location, int index) const {
    // The index counts within the location, not among all stores; one out of range throws.
    return GetStores(location).at(index);
}

Ref<Store> Business::GetStore(const Record<StoreDataObject>& record) const {
    auto found = std::ranges::find(stores, record, [](const auto& store) { return store->StoreData(); });
    return found != stores.end() ? *found : nullptr;
}

Ref<Store> Business::GetStoreToUnlock() const {
    for (const auto& store : stores) {
        if (!store->Unlocked() && store->UnlockCost() <= GetMoney(store->StoreData()->unlockCurrency)) return store;
    }
    return nullptr;
}

int Business::CurrentStoreIndexInLocation() const {
    auto neighbours = GetStores(currentStore->Location());
    return static_cast<int>(std::ranges::find(neighbours, currentStore) - neighbours.begin());
}

// With the map closed this only changes the store and eases the camera over. With the map open it
// loads the store's scene, and the current store stays the old one until that load completes.
void Business::SwitchStore(Ref<Store> store) {
    if (!IsMapOpen()) {
        currentStore = store;
        return AimCamera(true);
    }
    bool travels = store->Location() != currentStore->Location();
    // Recorded on departure, so that the next welcome back at that location counts from this
    // moment.
    if (travels) OnVisit(currentStore->Location());
    Port<ILevelLoader>().Load(store->Location()->scene, [self = Ref<Business>(this), store, travels] {
        self->currentStore = store;
        self->CloseMap();
        travels ? self->WelcomeBack() : self->AimCamera(false);
    });
}

void Business::AimCamera(bool eased) const {
    auto view = currentStore->Appearance();
    if (view) Port<IStoreCamera>().OnSwitchStore(view->InitialCameraPosition(), eased);
}

double Business::GetMoney(const std::string& currency) const {
    double total = 0;
    for (const auto& store : stores) {
        if (store->Currency() == currency) total += store->StoreMoney();
    }
    return total;
}

void Business::AddMoney(Ref<Store> store, double amount) { store->SetStoreMoney(store->StoreMoney() + amount); }

void Business::SpendMoney(const std::string& currency, double amount) {
    // With 30 and 50 in two stores, spending 60 takes 30 from the first and 30 from the second. An
    // amount equal to the total is still paid.
    if (amount <= GetMoney(currency)) {
        for (const auto& store : stores) {
            if (store->Currency() != currency) continue;
            double taken = std::min(amount, store->StoreMoney());
            AddMoney(store, -taken);
            amount -= taken;
        }
    } else if (Port<IOnboarding>().IsComplete(Lesson::UpgradeItem)) {
        auto first = std::ranges::find(stores, currency, [](const auto& store) { return store->Currency(); });
        Port<IShopUI>().NotEnoughMoney(first != stores.end() ? *first : nullptr);
    }
}

double Business::GetInstantCash(const Record<LocationDataObject>& location, double seconds) const {
    double total = 0;
    for (const auto& store : GetStores(location)) {
        // The bonus is read from the first till, so a store with the best setup must have one.
        double bonus = store->IsBestSetup() ? store->Tills().front()->BestSetupMultiplier() : 1;
        total += store->Simulate(seconds).total * bonus * store->EarningBonus();
    }
    return total;
}

void Business::OnUpdate() {
    // Finishing comes before beginning, so an autosave begun in this frame is put in a later one.
    // The save interval counts real time, while Tick gets time scaled by the multiplier.
    if (pendingSave.IsUnderWay()) FinishAutosave();
    Tick(timeMultiplier * Time::Delta());
    secondsSinceSave += Time::RealDelta();
    if (loaded && secondsSinceSave >= kSecondsBetweenSaves) BeginAutosave();
}

// So that a game that is killed loses no more than the last half minute. The visit is recorded as on going to the
// background: after a kill, the welcome back then counts what was earned while the game was closed, not the session.
// The text is written up on another thread, and stored at the next frame.
void Business::BeginAutosave() {
    // The visit has to be recorded before Serialize copies lastVisits.
    OnVisit(currentStore->Location());
    pendingSave.Begin(Serialize(), Port<IOnboarding>().Serialize());
    secondsSinceSave = 0;
}

// What a background save writes, in one flush that goes on without the frame.
void Business::FinishAutosave() {
    // Analytics saves before the flush starts, so that its data can go out with the game's.
    Port<IAnalytics>().Save();
    pendingSave.Put();
    Settings().StartFlush();
}

// Cuts the span into steps that the shop, the boosts and the stores all accept. If the shop allows
// 10 seconds but a boost only 4, all of them advance by 4, and the rest is measured afresh. A span
// of zero or less runs no step.
void Business::Tick(double seconds) {
    IShop& shop = Port<IShop>();
    for (secondsAhead = seconds; secondsAhead > 0;) {
        double step = std::min(shop.GetTick(secondsAhead), boosts->GetTick(secondsAhead));
        for (const auto& store : stores) step = store->GetTick(step);
        for (const auto& store : stores) store->Tick(step);
        shop.Tick(step);
        boosts->Tick(step);
        // Lifetime moves after the others have ticked, so during their Tick Now() is the start of
        // the step. What it gains here secondsAhead loses below, which keeps NextNow() fixed for
        // the whole span.
        lifetime += step;
        secondsAhead -= step;
    }
    secondsAhead = 0;
}

void Business::CatchUpSince(DateTime left) {
    // The cap applies after the multiplier: at double speed it is reached after half as much real
    // time. A clock set back gives a negative span, which Tick ignores.
    Tick(std::min(SecondsBetween(left, UtcNow()) * timeMultiplier, kLongestAbsence));
}

Business::Visit Business::OnVisit(const Record<LocationDataObject>& location) {
    // The money is that of the whole currency, and the date is game time. Spending since the last
    // visit lowers the earned figure, which can fall below zero.
    LocationVisit now{GetMoney(location->currency), Now()};
    LocationVisit last = std::exchange(lastVisits[location.Id()], now);
    return {now.money - last.money, now.date - last.date};
}

void Business::WelcomeBack() {
    Visit visit = OnVisit(currentStore->Location());
    Port<IHud>().WelcomeBack(visit.earned, visit.away);
}

void Business::OpenMap() {
    if (map && !IsMapOpen() && !Restriction::Blocks(map)) ShowMap();
}

// Unlike OpenMap, this does not ask Restriction, so Load can show the map regardless.
void Business::ShowMap() {
    if (map) map->SetActive(true);
    HideZentaraButton();
}

void Business::CloseMap() {
    if (map) map->SetActive(false);
    Port<IStoreCamera>().Show();
    ShowZentaraButton();
}

void Business::HideZentaraButton() { Port<ITopSideWidget>().Close(); }

void Business::ShowZentaraButton() { Port<ITopSideWidget>().Open(); }

Business::Persistence Business::Serialize() const {
    // In the background the business stands at the moment it was left, however much later it is saved.
    Persistence p{.saveTimestamp = pauseTime.value_or(UtcNow()),
                  .lifetime = lifetime,
                  .creationDate = creationDate,
                  .timeMultiplier = timeMultiplier,
                  .gems = gems,
                  .currentStore = currentStore->Index(),
                  .lastVisits = lastVisits};
    for (const auto& store : stores) store->Serialize(p.stores.emplace_back());
    Port<IShop>().Serialize(p.shop);
    boosts->Serialize(p.boosts);
    return p;
}

void Business::Deserialize(const Persistence& p, const OnMend& onMend) {
    timeMultiplier = p.timeMultiplier;
    lifetime = p.lifetime;
    creationDate = p.creationDate;
    gems = p.gems;
    lastVisits = p.lastVisits;
    currentStore = stores.at(p.currentStore);
    // Stores beyond the end of a shorter save keep the state they were created with.
    for (size_t i = 0; i < std::min(stores.size(), p.stores.size()); ++i) {
        stores[i]->Deserialize(p.stores[i]);
        stores[i]->MendLevels(onMend);
        stores[i]->MendTimers(onMend);
    }
    Port<IShop>().Deserialize(p.shop);
    boosts->Deserialize(p.boosts);
    boosts->MendTimers(onMend);
    if (Settings().Has(kOnboardingKey)) Port<IOnboarding>().Deserialize(Settings().GetString(kOnboardingKey));
    // Runs once everything is restored and mended, because the catch-up ticks the stores, shop and
    // boosts with the restored multiplier.
    if (p.saveTimestamp != kMinDate) CatchUpSince(p.saveTimestamp);
    // Only now is it known how long each timer still has to run.
    for (const auto& store : stores) store->ScheduleNotifications();
}

void Business::Save() {
    if (!loaded) return;
    // An autosave under way holds an older state, and OnUpdate would otherwise put it after this
    // one.
    pendingSave.Drop();
    Port<IAnalytics>().Save();
    Settings().SetString(kSaveKey, ToSaveText(Serialize()));
    if (auto onboarding = Port<IOnboarding>().Serialize()) Settings().SetString(kOnboardingKey, *onboarding);
    Settings().Flush();
    secondsSinceSave = 0;
}

void Business::Load() {
    if (loaded) return;
    auto began = std::chrono::steady_clock::now();
    SaveMends mends;
    if (auto save = ReadStoredSave(stores, mends)) {
        Deserialize(*save, mends.Reporter());
        Log::Info("load time: {:.4f}", TimeSpan(std::chrono::steady_clock::now() - began).count());
    }
    // Reported after Deserialize, which adds mends of its own through the reporter.
    mends.Report();
    // Set even when there was no save to read, so that a new game can be saved from here on.
    loaded = true;

    std::function<void()> onComplete;
    if (Port<IOnboarding>().IsComplete(Lesson::MapIntro)) {
        onComplete = [self = Ref<Business>(this)] {
            self->CloseMap();
            self->WelcomeBack();
        };
    } else {
        // Before the map lesson is complete the player starts on the map, and the scene loads with
        // no callback to close it.
        ShowMap();
    }
    Port<ILevelLoader>().Load(currentStore->Location()->scene, std::move(onComplete));
}

void Business::OnBackground() {
    if (!loaded) return;
    // The pause time is set before Save, because Serialize uses it as the timestamp; the visit
    // likewise has to be in lastVisits by then.
    pauseTime = UtcNow();
    OnVisit(currentStore->Location());
    Save();
}

void Business::OnForeground() {
    // Taking the value also clears it, so later saves use the current time again. Without a
    // recorded pause, only the camera is aimed.
    if (auto left = std::exchange(pauseTime, std::nullopt)) {
        CatchUpSince(*left);
        WelcomeBack();
    }
    AimCamera(true);
}

}  // namespace vestiq
