/*
 * Brings customers by two routes. In play, a timer runs out, OnTimerFinished creates an object,
 * and Tick starts the finished timers again. In bulk, CountArrivals works out whole numbers per
 * item and ShareOut deals them to the tills. Both routes take demand from Trends and add to
 * customersCreated, and GetTick keeps a step from running past the end of the bulk.
 */
#include "simulation/customers/customers.h"

#include <cmath>
#include <numeric>

#include "simulation/business.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/trends.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/sound.h"
#include "simulation/records/extent.h"
#include "simulation/store/item.h"
#include "simulation/store/till.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {

void Customers::OnCreate() {
    store = Get<Store>();
    container = Object::Create("customers", GetObject());
    // The names double as the actions given to Start. Marketing differs: Extend starts it with an
    // empty action, so OnTimerFinished does nothing at its end.
    for (const char* name : {"customer", "marketing", "thief", "vip"}) AddTimer(name);
}

void Customers::ForEachCustomer(const std::function<void(Ref<Customer>)>& visit) const {
    auto visitChildren = [&](const Object& parent) {
        for (const auto& child : parent.Children()) {
            if (!child->IsDestroyed()) visit(child->Get<Customer>());
        }
    };
    visitChildren(*container);
    for (const auto& till : store->Tills()) visitChildren(*till->GetObject());
}

double Customers::CustomerTime() const {
    double rate = data->customersPerSecond * store->GetBusiness()->boosts->Get(BoostType::CustomerRate) *
                  store->GetUpgradeManager()->GetValue(UpgradeType::CustomerRate) * ActualMarketingCampaignMultiplier();
    return std::max(kShortestInterval, 1 / rate);
}

Customers::Count Customers::GetCustomers(double seconds) const {
    double interval = CustomerTime();
    auto arrivals = static_cast<float>(ToCount(seconds / interval));
    const auto& shares = store->GetTrends()->ItemProbabilities();
    Count count;
    count.perItem.reserve(shares.size());
    // Each share is cut to a whole number, so the total can fall short of the arrivals: 10
    // arrivals over three equal shares give 3 each, 9 in all, and the time below is for those 9.
    for (float share : shares)
        count.total = AddCounts(count.total, count.perItem.emplace_back(ToCount(share * arrivals)));
    count.time = interval * count.total;
    return count;
}

// A forecast only: unlike CountArrivals it carries no parts over and leaves customersCreated
// alone.
Customers::PerTill Customers::Simulate(double seconds) const {
    return ShareOut(GetCustomers(seconds).perItem, seconds);
}

Customers::PerTill Customers::ShareOut(std::vector<int> perItem, double seconds) const {
    PerTill served{};
    for (const auto& till : store->TillsByOrderSize()) {
        // A reference, so that a later till with the same item sees only who is left: of 10
        // waiting, a till that can sell 6 leaves 4 for the next. Those whom no till can serve are
        // dropped.
        int& waiting = perItem[till->GetItem()->Index()];
        served[till->Index()] = std::min(waiting, till->GetItem()->SalesIn(seconds));
        waiting -= served[till->Index()];
    }
    return served;
}

bool Customers::InBulk() const { return store->SecondsAhead() - Timeout() > kShortestInterval; }

// Parts of customers are carried over, so that an absence earns the same into however many steps it is cut.
void Customers::CountArrivals(double seconds) {
    if (!store->Unlocked()) return;
    const auto& shares = store->GetTrends()->ItemProbabilities();
    double arrivals = seconds / CustomerTime();
    // Only new entries get the 0.5, which makes the first count round to nearest: 0.6 of a
    // customer becomes 1.1, so one comes and 0.1 stays for the next step.
    onTheWay.resize(shares.size(), 0.5);
    std::vector<int> perItem(shares.size());
    for (size_t i = 0; i < shares.size(); ++i) {
        double whole = 0;
        onTheWay[i] = std::modf(onTheWay[i] + shares[i] * arrivals, &whole);
        perItem[i] = ToCount(whole);
        // Counted before the tills take their share, so customers whom no till can serve are
        // included.
        customersCreated = AddCounts(customersCreated, perItem[i]);
    }
    PerTill served = ShareOut(std::move(perItem), seconds);
    for (const auto& till : store->UnlockedTills()) till->SetExtraCustomers(served[till->Index()]);
}

double Customers::GetTick(double seconds) const {
    if (!store->Unlocked()) return seconds;
    // With 100 seconds ahead and a Timeout of 30, a bulk step is at most 70 seconds, and less if a
    // timer ends sooner.
    return Ticker::GetTick(InBulk() ? std::min(seconds, store->SecondsAhead() - Timeout()) : seconds);
}

// The step that ends the bulk starts the timers for the live stretch.
void Customers::Tick(double seconds) {
    if (!store->Unlocked()) return;
    Ticker::Tick(seconds);
    if (!InBulk()) RestartTimers();
}

// Leaves running timers alone, since Start logs an error on one that has not finished.
void Customers::RestartTimers() {
    if (CustomerTimer().Finished()) CustomerTimer().Start(CustomerTime(), "customer");
    auto restart = [this](const char* name, Lesson lesson, float period, float variance) {
        Timer& timer = *GetTimer(name);
        // Thieves and VIPs wait for their lesson. A period of 100 with a variance of 0.2 gives 80
        // to 120 seconds, drawn afresh for each run.
        if (timer.Finished() && Port<IOnboarding>().IsComplete(lesson)) timer.Start(Vary(period, variance), name);
    };
    restart("thief", Lesson::Thief, data->thiefPeriod, data->thiefPeriodVariance);
    restart("vip", Lesson::VIP, data->vipPeriod, data->vipPeriodVariance);
}

void Customers::OnTimerFinished(std::string_view action) {
    if (action == "customer") CreateCustomer();
    if (action == "thief") CreateThief();
    if (action == "vip") CreateVIP();
}

void Customers::CreateCustomer(bool thief, bool vip) {
    Ref<Customer> customer = Admit(DrawItem(), thief);
    // The entourage are ordinary customers who want the same item as the VIP.
    for (int entourage = vip ? MakeVIP(*customer) : 0; entourage > 0; --entourage) Admit(customer->item);
}

// A draw that rounding leaves beyond the last weight goes to the last item in demand.
Ref<Item> Customers::DrawItem() const {
    const auto& weights = store->GetTrends()->ItemWeights();
    float draw = Random().Range(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    size_t chosen = 0;
    // With weights 0, 1, 2 and a draw of 1.5, the second item brings the draw to 0.5 and the third
    // to -0.5, so the third is chosen. An item of weight 0 is passed over, but if all are 0 the
    // first item is returned.
    for (size_t i = 0; i < weights.size() && draw >= 0; ++i) {
        if (weights[i] > 0) chosen = i;
        draw -= weights[i];
    }
    return store->Items()[chosen];
}

Ref<Customer> Customers::Admit(Ref<Item> item, bool thief) {
    auto customer = Instantiate(customerTemplate, container)->Get<Customer>();
    customer->item = item;
    customer->thief = thief;
    if (!thief) customersCreated = AddCounts(customersCreated, 1);
    return customer;
}

// Returns the size of the entourage.
int Customers::MakeVIP(Customer& customer) const {
    // One draw is held against all three thresholds in turn, so they are cumulative: with gold at
    // 0.1 and silver at 0.3, silver covers only draws from 0.1 up to 0.3. A threshold no higher
    // than the one before it can never be met.
    float draw = Random().Value();
    customer.goldVIP = draw < data->goldVIPProbability;
    if (customer.goldVIP) return data->goldVIPEntourage;
    customer.silverVIP = draw < data->silverVIPProbability;
    if (customer.silverVIP) return data->silverVIPEntourage;
    customer.bronzeVIP = draw < data->bronzeVIPProbability;
    if (customer.bronzeVIP) return data->bronzeVIPEntourage;
    return 0;
}

void Customers::CreateThief() {
    if (!store->Appearance()) return;
    CreateCustomer(true, false);
    thiefEvent.Raise();
    store->Appearance()->OnThiefCreated();
}

void Customers::CreateVIP() {
    if (!store->Appearance()) return;
    CreateCustomer(false, true);
    vipEvent.Raise();
}

// Does not add to customersCreated, because the saved count already includes these customers.
void Customers::Restore(const CustomerPersistence& saved, Ref<Object> parent) const {
    Instantiate(customerTemplate, parent)->Get<Customer>()->Deserialize(saved);
}

double Customers::ActualMarketingCampaignMultiplier() const {
    return MarketingTimer().Finished() ? 1 : data->marketingCampaignMultiplier;
}

void Customers::RunMarketingCampaign() {
    Port<IAdvertising>().ShowRewardedVideo([self = Ref<Customers>(this)] { self->DoRunMarketingCampaign(); },
                                           "marketing");
}

void Customers::DoRunMarketingCampaign() {
    MarketingTimer().Extend(data->marketingCampaignDuration, data->marketingCampaignMaxDuration);
    // Must follow Extend, as it announces the end that the timer has now.
    ScheduleMarketingNotification();
    if (store->Appearance()) store->Appearance()->OnMarketingTrigger();
    Port<ISound>().Play("marketing");
    boostTriggered.Raise();
}

void Customers::ScheduleMarketingNotification() const {
    store->AnnounceEnd("marketing", "marketing campaign", MarketingTimer());
}

void Customers::OnResetStore() {
    // Stops every timer except marketing, so a running campaign outlasts the reset.
    Ticker::OnResetStore();
    customersCreated = 0;
}

void Customers::Serialize(Persistence& p) const {
    Ticker::Serialize(p);
    p.customersCreated = customersCreated;
    for (const auto& customer : container->GetAllInChildren<Customer>()) {
        // Thieves and VIPs are not saved, so they are gone after loading. Customers in a queue are
        // children of their till, not of the container, and are not written here.
        if (!customer->thief && !customer->IsVIP()) customer->Serialize(p.customers.emplace_back());
    }
}

void Customers::Deserialize(const Persistence& p) {
    Ticker::Deserialize(p);
    customersCreated = p.customersCreated;
    for (const auto& saved : p.customers) Restore(saved, container);
}

}  // namespace vestiq
