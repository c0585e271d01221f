#pragma once

#include <array>

#include "engine/scene/templates.h"
#include "simulation/game_event.h"
#include "simulation/records/customer_data_object.h"
#include "simulation/records/customers_data_object.h"
#include "simulation/records/store_data_object.h"
#include "simulation/save/persistence.h"

namespace vestiq {

class Customer;
class Item;
class Store;

// Brings a store its customers, thieves and VIPs. In play each is an object; of a long span all but the last Timeout
// is bulk, in which customers are only counted and handed to the tills as numbers.
class Customers : public Ticker {
public:
    using Persistence = CustomersPersistence;
    using PerTill = std::array<int, kTillsPerStore>;

    struct Count {
        std::vector<int> perItem;
        // How long that many take to arrive.
        double time = 0;
        int total = 0;
    };

    Record<CustomersDataObject> data;
    Template customerTemplate;
    // The record that the template gives each customer.
    Record<CustomerDataObject> customerData;
    GameEvent thiefEvent;
    GameEvent vipEvent;
    GameEvent boostTriggered;

    // The parent of every customer who is in no queue.
    Ref<Object> CustomersContainer() const { return container; }
    // Those on the floor, then those in each queue.
    void ForEachCustomer(const std::function<void(Ref<Customer>)>& visit) const;
    int CustomersCreated() const { return customersCreated; }

    // The seconds between two customers, and the timer that waits for the next.
    double CustomerTime() const;
    Timer& CustomerTimer() const { return *GetTimer("customer"); }
    double Timeout() const { return customerData->Timeout(); }
    // How many would come in a span, by the item they want and by the till that would serve them.
    Count GetCustomers(double seconds) const;
    PerTill Simulate(double seconds) const;

    void CreateCustomer(bool thief = false, bool vip = false);
    // These two do nothing while the store is not shown.
    void CreateThief();
    void CreateVIP();
    void Restore(const CustomerPersistence& saved, Ref<Object> parent) const;

    Timer& MarketingTimer() const { return *GetTimer("marketing"); }
    double ActualMarketingCampaignMultiplier() const;
    // Shows an advert, whose reward is DoRunMarketingCampaign.
    void RunMarketingCampaign();
    void DoRunMarketingCampaign();
    void ScheduleMarketingNotification() const;

    bool InBulk() const;
    // Hands the tills the customers of the coming bulk step.
    void CountArrivals(double seconds);

    double GetTick(double seconds) const override;
    void Tick(double seconds) override;
    void OnTimerFinished(std::string_view action) override;
    void OnResetStore() override;
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);

private:
    void OnCreate() override;
    bool ShouldStopTimerOnResetStore(const Timer& timer) const override { return &timer != &MarketingTimer(); }

    PerTill ShareOut(std::vector<int> perItem, double seconds) const;
    void RestartTimers();
    Ref<Item> DrawItem() const;
    Ref<Customer> Admit(Ref<Item> item, bool thief = false);
    int MakeVIP(Customer& customer) const;

    Ref<Store> store;
    Ref<Object> container;
    int customersCreated = 0;
    // For each item, the part of a customer that the last bulk step left over.
    std::vector<double> onTheWay;
};

}  // namespace vestiq
