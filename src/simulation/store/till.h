#pragma once

#include "simulation/game_event.h"
#include "simulation/ports/appearances.h"
#include "simulation/records/till_data_object.h"
#include "simulation/store/business_entity.h"

namespace vestiq {

class Customer;
class Item;

// A checkout that sells one item. Its queue is its object's children, front first.
class Till : public BusinessEntity<TillDataObject>, public WithAppearance<ITillAppearance> {
public:
    using Persistence = TillPersistence;

    GameEvent vipServedEvent;

    Ref<Item> GetItem() const { return item; }
    // Sends away the customer who was being served.
    void SetItem(Ref<Item> value);

    // Takings that have not reached the store yet. A rise earns the best-setup bonus; a fall is never multiplied.
    double Money() const { return money; }
    void SetMoney(double value);

    double OrderSize() const { return OrderSizeAhead(0); }
    // The money of one sale, `levels` levels from now.
    double MoneyPerOrder(int levels) const;
    double BestSetupMultiplier() const { return data->bestSetupMultiplier; }
    int MaxTapsToCollect() const { return data->maxTapsToCollect; }
    // What it would take from that many customers in a span, before any bonus.
    double Simulate(double seconds, int customers) const;

    Timer& SaleTimer() const { return *GetTimer("sale"); }
    int CustomerCount() const { return GetObject()->ChildCount(); }
    int CustomersServed() const { return customersServed; }
    // Customers who are only a number, to be sold to in bulk in the coming step.
    int ExtraCustomers() const { return extraCustomers; }
    void SetExtraCustomers(int count) { extraCustomers = count; }

    bool CanUnlock() const override;
    double GetUpgradeCost(int levels) const override;

    double GetTick(double seconds) const override;
    void Tick(double seconds) override;
    void OnTimerFinished(std::string_view action) override;
    void OnResetStore() override;
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);

private:
    void OnCreate() override;
    void OnUnlocked() override;
    void OnUpgradeBought(int newLevel) override;

    double OrderSizeAhead(int levels) const;
    Ref<Customer> FrontCustomer() const;
    // Adds a sale's money, with the best-setup bonus when it applies; returns what the till gained.
    double Take(double amount);
    double SellInBulk(double seconds);
    void Serve(Ref<Customer> customer);
    double VIPFactor(const Customer& customer) const;
    void CelebrateVIP(const Customer& customer, double amount) const;

    Ref<Item> item;
    double money = 0;
    int extraCustomers = 0;
    int customersServed = 0;
};

}  // namespace vestiq
