/*
 * Builds a store's items, tills and manager from its record, moves them through time, and saves,
 * resets and mends them together. Tick splits a span into steps that end at the next change its
 * parts report, taken live with the shoppers or in bulk; the tills sell first, the manager
 * collects next, and the store's own timers run last. secondsIntoTick and secondsAhead tell where
 * in the span a step stands. The unlocked lists must be rebuilt whenever a lock changes, as steps
 * in bulk and ThiefReward go by them.
 */
#include "simulation/store/store.h"

#include <fmt/core.h>

#include "simulation/business.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/customers/trends.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/analytics.h"
#include "simulation/ports/announcements.h"
#include "simulation/ports/sound.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {
namespace {

template <class T>
void ListUnlockedOf(const std::vector<Ref<T>>& all, std::vector<Ref<T>>& unlocked) {
    // Filtering a fresh copy keeps the order of the full list, so the unlocked ones stay sorted by
    // index.
    unlocked = all;
    std::erase_if(unlocked, [](const auto& entity) { return !entity->Unlocked(); });
}

// Entities that the save lacks stay new.
template <class T, class P>
void DeserializeEach(const std::vector<Ref<T>>& entities, const std::vector<P>& saved) {
    for (size_t i = 0; i < std::min(entities.size(), saved.size()); ++i) entities[i]->Deserialize(saved[i]);
}

}  // namespace

void Store::OnCreate() {
    BusinessEntity::OnCreate();
    AddTimer("earningbonus");
    AddTimer("accountant");
    customers = Get<Customers>();
    trends = Get<Trends>();
}

void Store::Initialise(Record<StoreDataObject> record) {
    storeData = record;
    currency = Location()->currency;
    GetObject()->SetName(record->Name());

    auto shelves = Object::Create("items", GetObject());
    const auto& names = record->itemNames;
    for (const std::string& name : names) {
        items.push_back(Instantiate(itemTemplate, shelves)->Get<Item>());
        items.back()->GetObject()->SetName(name);
        // The search gives the first equal name, so with the names A, B, A the third item gets the
        // colour of the first.
        items.back()->color = record->ItemColor(static_cast<int>(std::ranges::find(names, name) - names.begin()));
    }
    auto checkouts = Object::Create("tills", GetObject());
    while (std::ssize(tills) < NumberOfTills()) tills.push_back(Instantiate(tillTemplate, checkouts)->Get<Till>());
    manager = Instantiate(managerTemplate, Object::Create("managerContainer", GetObject()))->Get<Manager>();

    // BusinessEntityBase::OnCreate sets the lock without telling the store, so the lists are built
    // once everything exists.
    ListUnlocked();
    GetUpgradeManager()->Initialise();
}

void Store::ListUnlocked() {
    ListUnlockedOf(items, unlockedItems);
    ListUnlockedOf(tills, unlockedTills);
}

std::vector<Ref<Till>> Store::TillsByOrderSize() const {
    std::array<double, kTillsPerStore> sizes{};
    for (const auto& till : unlockedTills) sizes[till->Index()] = till->OrderSize();
    std::vector<Ref<Till>> sorted = unlockedTills;
    // Sizes of 2, 5 and 5 give the tills 1, 2, 0: the largest first, with equals left in index
    // order.
    std::ranges::stable_sort(sorted, std::greater(), [&](const auto& till) { return sizes[till->Index()]; });
    return sorted;
}

int Store::MaxItemLevel() const {
    return ToCount(data->maxItemLevel.Get(Index()) + GetUpgradeManager()->GetValue(UpgradeType::AllItemsLevelCap));
}

int Store::CustomersServed() const {
    int total = 0;
    for (const auto& till : tills) total = AddCounts(total, till->CustomersServed());
    return total;
}

// The business is asked by currency alone, so stores with the same currency draw on the same sum.
double Store::Money() const { return GetBusiness()->GetMoney(currency); }

void Store::SetMoney(double value) {
    double delta = value - Money();
    delta > 0 ? Earn(delta) : Spend(-delta);
}

void Store::Spend(double amount) { GetBusiness()->SpendMoney(currency, amount); }

double Store::EarningBonus() const {
    return PrestigeMultiplier() * ActualRewardedVideoBonusMultiplier() * GetBusiness()->boosts->Get(BoostType::Revenue);
}

double Store::ThiefReward() const {
    double meanOrder = 0;
    // Orders of 10, 20 and 30 give a mean of 20. Dividing inside the loop leaves the mean at 0,
    // with no division by 0, when no till is open.
    for (const auto& till : unlockedTills)
        meanOrder += till->MoneyPerOrder(0) / static_cast<double>(unlockedTills.size());
    return meanOrder * GetUpgradeManager()->GetValue(UpgradeType::ThiefReward) *
           Vary(data->thiefRewardFactor, data->thiefRewardFactorVariance);
}

void Store::Unlock() {
    if (!CanUnlock()) return;
    if (GetBusiness()->GetMoney(storeData->unlockCurrency) >= UnlockCost()) {
        SetUnlocked(true);
        manager->StartWorking();
        OpenFirstTillAndItem();
        trends->ScheduleNotification();
        Port<IAnalytics>().OnUnlockStore(this);
    }
    GetBusiness()->SpendMoney(storeData->unlockCurrency, UnlockCost());
}

// Sets the locks directly, so nothing is charged and no item unlock is reported. Item::OnCreate
// shuts the first item of a locked store, which is why opening the store has to open it.
void Store::OpenFirstTillAndItem() {
    tills.front()->SetUnlocked(true);
    items.front()->SetUnlocked(true);
    trends->Refresh();
}

// A download may have shortened the list since the level was reached.
double Store::MultiplierAt(int prestige) const {
    const auto& multipliers = storeData->prestigeMultiplier;
    // With three multipliers, prestige 5 gives the last one. The list must not be empty, as its
    // size minus 1 would wrap round.
    return multipliers[std::min<size_t>(prestige, multipliers.size() - 1)];
}

void Store::ResetStore() {
    Port<ISound>().Play("prestige");
    // Taken first, because the reset puts the level back to 0.
    int nextLevel = Level() + 1;
    OnResetStore();
    // The shared reset locks every store but the one at index 0, so a store further on has to be
    // opened again.
    SetUnlocked(true);
    SetLevel(nextLevel);
    Port<IAnalytics>().OnPrestige(this);

    customers->OnResetStore();
    GetUpgradeManager()->OnResetStore();
    for (const auto& till : tills) till->OnResetStore();
    for (const auto& till : tills) till->GetObject()->DestroyChildren();
    customers->CustomersContainer()->DestroyChildren();
    for (const auto& item : items) item->OnResetStore();
    trends->OnResetStore();
    // Comes after the tills, since it sends the manager off to till 0 at once.
    manager->OnResetStore();
}

bool Store::ShouldStopTimerOnResetStore(const Timer& timer) const {
    // The two bonuses that adverts give run on through a prestige.
    return &timer != &EarningBonusTimer() && &timer != &AccountantTimer();
}

// The largest till chooses first, and leaves the others the customers that it cannot serve.
Store::Setup Store::GetBestSetup(double seconds) const {
    struct Offer {
        double price;
        int salesPerTill;
        int wanted;

        int Sales() const { return std::min(wanted, salesPerTill); }
        double Value() const { return price * Sales(); }
    };
    std::vector<int> wanted = customers->GetCustomers(seconds).perItem;
    std::vector<Offer> offers;
    offers.reserve(items.size());
    for (const auto& item : items) offers.push_back({item->Price(), item->SalesIn(seconds), wanted[item->Index()]});

    Setup setup;
    for (const auto& till : TillsByOrderSize()) {
        // Say A costs 10, with 5 sales per till and 8 wanted, and B costs 4, with 20 and 10. The
        // first till compares 50 with 40 and takes A, which leaves 3 wanted; the next compares 30
        // with 40 and takes B.
        auto best = std::ranges::max_element(offers, {}, &Offer::Value);
        setup.itemPerTill[till->Index()] = static_cast<int>(best - offers.begin());
        setup.money += best->Value() * till->OrderSize();
        best->wanted -= best->Sales();
    }
    return setup;
}

bool Store::IsBestSetup() const {
    // During the sales of a step in bulk this gives the answer worked out at its start, whatever
    // has been sold since.
    if (bestSetupInBulk) return *bestSetupInBulk;
    Setup best = GetBestSetup();
    return std::ranges::all_of(
        tills, [&](const auto& till) { return till->GetItem()->Index() == best.itemPerTill[till->Index()]; });
}

Store::Estimate Store::Simulate(double seconds) const {
    auto served = customers->Simulate(seconds);
    Estimate estimate;
    for (const auto& till : tills) {
        estimate.perTill[till->Index()] = till->Simulate(seconds, served[till->Index()]);
        estimate.total += estimate.perTill[till->Index()];
    }
    return estimate;
}

double Store::ActualRewardedVideoBonusMultiplier() const {
    return EarningBonusTimer().Finished() ? 1 : data->rewardedVideoBonusMultiplier;
}

void Store::ActivateRewardedVideoBonus() {
    Port<IAdvertising>().ShowRewardedVideo([self = Ref<Store>(this)] { self->DoActivateRewardedVideoBonus(); },
                                           "profit_bonus");
}

void Store::DoActivateRewardedVideoBonus() {
    EarningBonusTimer().Extend(data->rewardedVideoBonusDuration, data->rewardedVideoBonusMaxDuration);
    ScheduleEarningBonusNotification();
    if (Appearance()) Appearance()->OnBoostTriggered();
    Port<ISound>().Play("boost");
    revenueBoostTriggered.Raise();
}

void Store::ScheduleEarningBonusNotification() const {
    AnnounceEnd("earningbonus", "earning bonus multiplier", EarningBonusTimer());
}

void Store::HireAccountant() {
    Port<IAdvertising>().ShowRewardedVideo([self = Ref<Store>(this)] { self->DoHireAccountant(); }, "accountant");
}

void Store::DoHireAccountant() {
    AccountantTimer().Extend(data->accountantDuration, data->accountantMaxDuration);
    accountantTriggered.Raise();
    ScheduleAccountantNotification();
}

void Store::ScheduleAccountantNotification() const {
    AnnounceEnd("accountant", "accountant contract", AccountantTimer());
}

void Store::AnnounceEnd(const std::string& category, std::string_view what, const Timer& timer) const {
    std::string key = fmt::format("{}_{}", category, Index());
    // A finished timer takes its announcement back, so a caller need not check first. The key
    // holds the index, as in accountant_2, which keeps the stores apart.
    if (timer.Finished()) return Port<IAnnouncements>().Remove(key);
    std::string text = fmt::format("Your {} in {} has ended!", what, Location()->locationName);
    Port<IAnnouncements>().Add(category, key, text, timer.TimeLeft());
}

void Store::PlayIfShown(std::string_view sound) const {
    if (Appearance()) Port<ISound>().Play(sound);
}

DateTime Store::Now() const {
    // With a lifetime of 100 and steps of 3 and 4 already taken in this tick, now is 107 seconds
    // after the creation.
    return AddSeconds(GetBusiness()->CreationDate(), GetBusiness()->Lifetime() + secondsIntoTick);
}

// The tills sell for the whole span, then the manager collects, and only then may a bonus end.
void Store::Tick(double seconds) {
    secondsAhead = std::max(seconds, GetBusiness()->SecondsAhead());
    ListTickers();
    // The mode is asked again before each step, so one span can pass from live to bulk and back.
    for (double left = seconds; left > 0;) left -= customers->InBulk() ? StepInBulk(left) : StepLive(left);
    secondsIntoTick = secondsAhead = 0;

    for (double left = seconds; left > 0;) {
        // The step has to be above 0, or the loop would not end.
        double step = manager->GetTick(left);
        manager->Tick(step);
        left -= step;
    }
    Ticker::Tick(seconds);
}

// Items and trends come last, so that a step is sold at the prices and to the demand that held during it.
void Store::ListTickers() {
    tickers.assign({customers});
    customers->ForEachCustomer([this](Ref<Customer> customer) { tickers.emplace_back(customer); });
    tickers.insert(tickers.end(), tills.begin(), tills.end());
    tickers.insert(tickers.end(), items.begin(), items.end());
    tickers.emplace_back(trends);
}

double Store::StepLive(double seconds) {
    // Each ticker gets the step as cut by those before it, so the last value suits them all: 5
    // seconds, cut to 2 by a shopper and to 0.8 by a till, become 0.8. All are asked before the
    // first one moves.
    for (const auto& ticker : tickers) seconds = ticker->GetTick(seconds);
    Advance(seconds);
    for (const auto& ticker : tickers) ticker->Tick(seconds);
    return seconds;
}

// Goes straight to the next change of the store's numbers. The shoppers on the floor wait for the live stretch: a step
// cut short by one of their strides would be too short to sell in.
double Store::StepInBulk(double seconds) {
    seconds = trends->GetTick(customers->GetTick(seconds));
    for (const auto& item : unlockedItems) seconds = item->GetTick(seconds);
    for (const auto& till : unlockedTills) {
        if (till->IsUpgrading()) seconds = std::min(seconds, till->UpgradeTimer().TimeLeft());
    }
    if (Unlocked()) bestSetupInBulk = IsBestSetup();
    customers->CountArrivals(seconds);
    Advance(seconds);
    customers->Tick(seconds);
    for (const auto& till : unlockedTills) till->Tick(seconds);
    // Dropped before the items move, since an upgrade that ends there changes a price, and
    // IsBestSetup would go on giving the old answer.
    bestSetupInBulk.reset();
    for (const auto& item : unlockedItems) item->Tick(seconds);
    trends->Tick(seconds);
    return seconds;
}

// The weights are worked out on demand from the time, so they are settled before it moves.
void Store::Advance(double step) {
    trends->ItemWeights();
    secondsIntoTick += step;
    secondsAhead -= step;
}

void Store::Serialize(Persistence& p) const {
    BusinessEntity::Serialize(p);
    p.money = money;
    GetUpgradeManager()->Serialize(p.upgradeManager);
    // Records are appended in index order, so the lists in p must start empty, or DeserializeEach
    // would pair them with the wrong entities.
    for (const auto& item : items) item->Serialize(p.items.emplace_back());
    for (const auto& till : tills) till->Serialize(p.tills.emplace_back());
    manager->Serialize(p.manager);
    customers->Serialize(p.customers);
    trends->Serialize(p.trends);
}

void Store::Deserialize(const Persistence& p) {
    BusinessEntity::Deserialize(p);
    money = p.money;
    GetUpgradeManager()->Deserialize(p.upgradeManager);
    DeserializeEach(items, p.items);
    DeserializeEach(tills, p.tills);
    // Comes after the items and tills are loaded, since their records set the locks too. An open
    // store thus has its first till and item open whatever the save says.
    if (Unlocked()) OpenFirstTillAndItem();
    manager->Deserialize(p.manager);
    customers->Deserialize(p.customers);
    trends->Deserialize(p.trends);
}

void Store::MendLevels(const OnMend& onMend) {
    for (const auto& item : items) {
        if (item->level <= item->TopLevel()) continue;
        // The level goes back to 0, not down to the cap. MendUpgrade reads the same level, so what
        // it finds depends on whether this has run.
        item->level = 0;
        onMend(fmt::format("/stores/{}/items/{}/level", Index(), item->Index()), "a level is above the top");
    }
}

void Store::MendTimers(const OnMend& onMend) {
    std::string path = fmt::format("/stores/{}", Index());
    auto mendBonus = [&](const Ticker& owner, const char* name, double most, const std::string& at) {
        Timer& timer = *owner.GetTimer(name);
        // The whole duration counts, not the time left: with 7200 allowed, a timer of 9000 is
        // stopped even when 10 are left. MendUpgrade cuts a long timer instead.
        if (timer.Finished() || timer.Duration() <= most) return;
        timer.Deserialize({});
        onMend(fmt::format("{}/timers/{}", at, name), "a timer runs longer than its record allows");
    };
    mendBonus(*this, "earningbonus", data->rewardedVideoBonusMaxDuration, path);
    mendBonus(*this, "accountant", data->accountantMaxDuration, path);
    mendBonus(*customers, "marketing", customers->data->marketingCampaignMaxDuration, path + "/customers");
    mendBonus(*manager, "boost", manager->data->boostMaxDuration, path + "/manager");
    MendUpgrade(path, onMend);
    manager->MendUpgrade(path + "/manager", onMend);
    for (const auto& item : items) item->MendUpgrade(fmt::format("{}/items/{}", path, item->Index()), onMend);
    for (const auto& till : tills) till->MendUpgrade(fmt::format("{}/tills/{}", path, till->Index()), onMend);
}

// The upgrade, boost, bonus and accountant calls announce a running timer and remove the entry of
// a finished one, so this also clears what no longer holds.
void Store::ScheduleNotifications() const {
    for (const auto& item : items) item->ScheduleUpgradeNotification();
    for (const auto& till : tills) till->ScheduleUpgradeNotification();
    manager->ScheduleUpgradeNotification();
    manager->ScheduleBoostNotification();
    customers->ScheduleMarketingNotification();
    trends->ScheduleNotification();
    ScheduleEarningBonusNotification();
    ScheduleAccountantNotification();
}

}  // namespace vestiq
