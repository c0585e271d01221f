/*
 * Builds the business and holds the functions from which its parts are made. BuildBusiness gives
 * Business the StoreTemplate, which in turn gives a store its item, till and manager templates,
 * while AddCustomers hands over the customer's. Each level thus creates the next by calling a
 * stored function. The templates take their data from the built-in records and their events from
 * the one shared StoreEvents, so a listener in the scene need not know which store raised a
 * signal.
 */
#include "content/business/business_templates.h"

#include "content/game_data/built_in.h"
#include "engine/scene/world.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/customers/trends.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {
namespace {

// Unlike the till, manager and customer templates, this one wires no store event.
Ref<Object> ItemTemplate(Ref<Object> parent) {
    auto object = Object::Create("Item", parent);
    object->Add<Item>()->data = BuiltIn<ItemDataObject>("items");
    return object;
}

Ref<Object> TillTemplate(Ref<Object> parent) {
    auto till = Object::Create("Till", parent)->Add<Till>();
    till->data = BuiltIn<TillDataObject>("tills");
    till->vipServedEvent = GetStoreEvents().vipServed;
    return till->GetObject();
}

Ref<Object> ManagerTemplate(Ref<Object> parent) {
    auto manager = Object::Create("Manager", parent)->Add<Manager>();
    manager->data = BuiltIn<ManagerDataObject>("manager");
    manager->boostTriggered = GetStoreEvents().managerBoost;
    return manager->GetObject();
}

Ref<Object> CustomerTemplate(Ref<Object> parent) {
    auto customer = Object::Create("Customer", parent)->Add<Customer>();
    customer->data = BuiltIn<CustomerDataObject>("shopper");
    customer->thiefDeadEvent = GetStoreEvents().thiefGone;
    return customer->GetObject();
}

void AddCustomers(Ref<Object> store) {
    auto customers = store->Add<Customers>();
    customers->data = BuiltIn<CustomersDataObject>("customers");
    customers->customerTemplate = CustomerTemplate;
    // The same record that CustomerTemplate gives to the single customer, so a change of id has to
    // be made in both.
    customers->customerData = BuiltIn<CustomerDataObject>("shopper");
    customers->thiefEvent = GetStoreEvents().thiefAppeared;
    customers->vipEvent = GetStoreEvents().vipAppeared;
    customers->boostTriggered = GetStoreEvents().marketing;
}

Ref<Object> StoreTemplate(Ref<Object> parent) {
    auto object = Object::Create("Store", parent);
    auto store = object->Add<Store>();
    store->data = BuiltIn<StoreBalanceDataObject>("store-balance");
    store->itemTemplate = ItemTemplate;
    store->tillTemplate = TillTemplate;
    store->managerTemplate = ManagerTemplate;
    store->revenueBoostTriggered = GetStoreEvents().revenueBoost;
    store->accountantTriggered = GetStoreEvents().accountant;
    AddCustomers(object);
    // A store gets the full set of trends and of upgrades, so a new record reaches the stores
    // without a change here.
    object->Add<Trends>()->trends = BuiltIns().AllOf<TrendDataObject>();
    object->Add<UpgradeManager>()->upgradesData = BuiltIns().AllOf<UpgradeDataObject>();
    return object;
}

}  // namespace

Ref<Business> BuildBusiness(Ref<Object> map) {
    Ref<Business> business;
    // The fields are filled inside one BuildWhole call, and the Ref is declared outside it so that
    // it can be returned.
    GetWorld().BuildWhole([&] {
        business = Object::Create("Business")->Add<Business>();
        business->data = BuiltIn<BusinessDataObject>("business");
        business->storeTemplate = StoreTemplate;
        business->map = map;
        business->boosts = Object::Create("Boosts")->Add<Boosts>();
        business->boosts->data = BuiltIn<BoostsData>("boosts");
    });
    return business;
}

}  // namespace vestiq
