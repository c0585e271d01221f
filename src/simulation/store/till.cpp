/*
 * Sells one item to a queue, either customer by customer or in bulk for those who are only a
 * number. Tick first spends time on bulk sales, passes the rest to the timers, then starts a sale
 * if the front customer is waiting. The end of that sale comes back through OnTimerFinished, which
 * serves the customer or sends them away. Both ways of selling add their money through Take. The
 * store must have its items before a till is created.
 */
#include "simulation/store/till.h"

#include <cmath>

#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/analytics.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {

void Till::OnCreate() {
    BusinessEntity::OnCreate();
    SetUnlocked(Unlocked() && GetStore()->Unlocked());
    AddTimer("sale");
    item = GetStore()->Items().front();
}

void Till::SetItem(Ref<Item> value) {
    if (value == item) return;
    item = value;
    // The event goes to every customer in the queue, and stopping the timer drops a sale that was
    // timed for the old item. Setting the same item again has already returned, leaving both
    // untouched.
    for (const auto& customer : GetObject()->GetAllInChildren<Customer>()) customer->SendEvent(Customer::Event::Leave);
    SaleTimer().Stop();
}

void Till::SetMoney(double value) {
    // Only the rise goes through Take: with the bonus on and a multiplier of 2, going from 100 to
    // 150 ends at 200.
    if (value > money) {
        Take(value - money);
        return;
    }
    money = std::max(0.0, value);
}

// The result is what was really added, after bonus and cap, so a till already at kMostMoney
// returns 0.
double Till::Take(double amount) {
    bool earnsBonus = Port<IOnboarding>().IsComplete(Lesson::Trends) && GetStore()->IsBestSetup();
    double before = money;
    money = std::min(kMostMoney, money + amount * (earnsBonus ? BestSetupMultiplier() : 1));
    return money - before;
}

double Till::OrderSizeAhead(int levels) const {
    return data->orderSize.Get(Index(), AddCounts(Level(), levels)) *
           GetUpgradeManager()->GetValue(UpgradeType::OrderSize);
}

double Till::MoneyPerOrder(int levels) const { return item->Price() * OrderSizeAhead(levels); }

double Till::Simulate(double seconds, int customers) const {
    return Unlocked() ? MoneyPerOrder(0) * std::min(customers, item->SalesIn(seconds)) : 0;
}

bool Till::CanUnlock() const { return GetStore()->Unlocked() && BusinessEntity::CanUnlock(); }

double Till::GetUpgradeCost(int levels) const {
    return BusinessEntity::GetUpgradeCost(levels) *
           GetUpgradeManager()->GetValue(UpgradeType::TillUpgradePrice, Index());
}

void Till::OnUnlocked() {
    Port<IAnalytics>().OnUnlockTill(this);
    Port<IOnboarding>().SendEvent(OnboardingEvent::TillUnlocked);
    SetItem(GetStore()->UnlockedItems().back());
}

void Till::OnUpgradeBought(int) { Port<IAnalytics>().OnUpgradeTill(this); }

// Over a long span, a whole number of sales.
double Till::GetTick(double seconds) const {
    double saleTime = item->SaleTime();
    // With a sale time of 3, 10 seconds give floor(10 / 3) * 3 = 9; the min keeps rounding from
    // passing the span.
    return seconds >= saleTime ? std::min(seconds, std::floor(seconds / saleTime) * saleTime)
                               : Ticker::GetTick(seconds);
}

void Till::Tick(double seconds) {
    if (Unlocked() && extraCustomers > 0) seconds = SellInBulk(seconds);
    Ticker::Tick(seconds);
    if (!Unlocked() || CustomerCount() == 0 || !SaleTimer().Finished()) return;
    auto front = FrontCustomer();
    if (front && front->CurrentState() == Customer::State::WaitingToBeServed)
        SaleTimer().Start(item->SaleTime(), "sale");
}

// Returns the time that the sales left over for the queue.
double Till::SellInBulk(double seconds) {
    // Say 5 extra customers, 10 seconds that hold 3 sales, and a sale time of 3: 3 are sold to, 9
    // seconds are used, 1 is returned and 2 customers remain.
    int sales = std::min(extraCustomers, item->SalesIn(seconds));
    if (sales == 0) return seconds;
    Take(MoneyPerOrder(0) * sales);
    extraCustomers -= sales;
    customersServed = AddCounts(customersServed, sales);
    double selling = std::min(seconds, item->SaleTime() * sales);
    // Tick passes only the leftover time to Ticker::Tick, so the upgrade timer gets the selling
    // time here; without this an upgrade would fall behind by that much.
    UpgradeTimer().Tick(selling);
    return seconds - selling;
}

Ref<Customer> Till::FrontCustomer() const {
    auto front = GetObject()->Child(0);
    return front ? front->Get<Customer>() : nullptr;
}

void Till::OnTimerFinished(std::string_view action) {
    BusinessEntity::OnTimerFinished(action);
    auto customer = action == "sale" ? FrontCustomer() : nullptr;
    if (!customer) return;
    if (customer->item == item && customer->CurrentState() == Customer::State::WaitingToBeServed)
        return Serve(customer);
    customer->SendEvent(Customer::Event::Leave);
    GetStore()->PlayIfShown("customerServedWrongItem");
}

void Till::Serve(Ref<Customer> customer) {
    double gained = Take(VIPFactor(*customer) * MoneyPerOrder(0));
    if (customer->IsVIP()) CelebrateVIP(*customer, gained);
    customer->SendEvent(Customer::Event::Served);
    if (Appearance()) Appearance()->ShiftQueue();
    customersServed = AddCounts(customersServed, 1);
    GetStore()->PlayIfShown("customerServed");
}

double Till::VIPFactor(const Customer& customer) const {
    const StoreBalanceDataObject& balance = *GetStore()->data;
    const UpgradeManager& upgrades = *GetUpgradeManager();
    // The first flag that is set decides, so the VIP kinds never combine; an upgrade value of 2
    // and a balance factor of 10 make 20.
    if (customer.goldVIP) return upgrades.GetValue(UpgradeType::GoldVIPReward) * balance.goldVIPFactor;
    if (customer.bronzeVIP) return upgrades.GetValue(UpgradeType::BronzeVIPReward) * balance.bronzeVIPFactor;
    if (customer.silverVIP) return upgrades.GetValue(UpgradeType::SilverVIPReward) * balance.silverVIPFactor;
    return 1;
}

void Till::CelebrateVIP(const Customer& customer, double amount) const {
    // Raised before the check on the figure, so listeners hear of the sale even when the customer
    // has no appearance.
    vipServedEvent.Raise();
    auto figure = customer.Appearance();
    if (!figure) return;
    // What the sale brings the store, once it is collected.
    figure->AddFloatyText(FormatMoney("{0}{1:$}", GetStore()->Currency(), GetStore()->Worth(amount)), {0, 2, 0});
    figure->PlayServedEffect();
}

void Till::OnResetStore() {
    BusinessEntity::OnResetStore();
    money = 0;
    extraCustomers = customersServed = 0;
    SetItem(GetStore()->Items().front());
    if (Appearance()) Appearance()->OnResetStore();
}

void Till::Serialize(Persistence& p) const {
    BusinessEntity::Serialize(p);
    p.money = money;
    p.item = item->Index();
    p.customersServed = customersServed;
    for (const auto& customer : GetObject()->GetAllInChildren<Customer>())
        customer->Serialize(p.customers.emplace_back());
}

// The item is set directly, so that a sale in progress goes on.
void Till::Deserialize(const Persistence& p) {
    BusinessEntity::Deserialize(p);
    // Going through SetMoney would count the saved money as a rise and could multiply it again.
    money = p.money;
    item = GetStore()->Items().at(p.item);
    customersServed = p.customersServed;
    for (const auto& saved : p.customers) GetStore()->GetCustomers()->Restore(saved, GetObject());
}

}  // namespace vestiq
