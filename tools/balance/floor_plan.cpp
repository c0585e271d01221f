/*
 * Gives a store a flat layout of numbered rows, so that customers have real distances to walk.
 * Watch sets up the floor, the manager and the store's link to the plan; the figures from
 * CreateFigure turn destinations into points through PointFor. The constants and the floor's
 * bounds belong together, since a point outside those bounds is off the navigation surface.
 */
#include "balance/floor_plan.h"

#include "engine/navigation/navigation_agent.h"
#include "simulation/customers/customer.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// One row for each item and till, from the entrance at the far end towards the viewer.
constexpr float kFirstRow = 20;
// Row r lies at 20 - 2.6 * r: row 0 at 20, row 7 at 1.8. Row 8 would be at -0.8, beyond the floor,
// which ends at 0.
constexpr float kRowSpacing = 2.6f;
constexpr float kShelves = -3;
constexpr float kQueueFront = 2;
// Places run from the front at 2 towards the shelves: place 1 stands at 1.3, and place 5 at -1.5,
// which is kQueueEnd.
constexpr float kQueueSpacing = 0.7f;
constexpr float kQueueEnd = -1.5f;
constexpr float kDoor = -5;
// The floor is 11 wide, so neighbouring stores have 29 units between their floors.
constexpr float kStoreSpacing = 40;

class Figure : public ICustomerAppearance {
public:
    Figure(Ref<FloorPlan> plan, Ref<Customer> customer) : plan(plan), customer(customer) {}

    Ref<NavigationAgent> Agent() const override { return Get<NavigationAgent>(); }
    void SetDestination(CustomerDestination to) override { Agent()->SetDestination(plan->PointFor(*customer, to)); }
    void PlaceAt(CustomerDestination at) override { Agent()->Warp(plan->PointFor(*customer, at)); }
    void Browse() override { Agent()->SetSpeed(static_cast<float>(customer->data->Speed())); }

private:
    // Works the speed out anew on each update from what is left of the way and of the timer, so a
    // detour or a late start is made up: 9 units in 6 seconds means 1.5 a second. Browsing is
    // exempt, as its speed comes from the customer's data.
    void OnUpdate() override {
        double left = customer->CustomerTimer().TimeLeft();
        if (left <= 0 || customer->CurrentState() == Customer::State::Browsing) return;
        Agent()->SetSpeed(static_cast<float>(Agent()->RemainingDistance() / left));
    }

    Ref<FloorPlan> plan;
    Ref<Customer> customer;
};

}  // namespace

Ref<FloorPlan> FloorPlan::Watch(Ref<Store> store) {
    auto object = Object::Create("Floor plan");
    object->SetPosition({kStoreSpacing * static_cast<float>(store->Index()), 0, 0});
    object->Add<NavigationSurface>()->floors = {{{-5.5f, 0, 0}, {5.5f, 0, 26}}};
    auto plan = object->Add<FloorPlan>();
    plan->manager = Object::Create("Manager", object)->Add<NavigationAgent>();
    // The store gets the plan once the floor and the manager are in place.
    store->SetAppearance(plan);
    return plan;
}

Ref<ICustomerAppearance> FloorPlan::CreateFigure(Ref<Customer> customer) {
    auto object = Object::Create("Figure", GetObject());
    // Added first, because Figure looks for its agent on this same object.
    object->Add<NavigationAgent>();
    return object->Add<Figure>(this, customer);
}

// The row comes from an item or a till and x from the purpose. The customer must already have the
// item or till that its destination refers to.
Vec3 FloorPlan::PointFor(const Customer& customer, CustomerDestination destination) const {
    auto place = static_cast<float>(customer.GetObject()->SiblingIndex());
    switch (destination) {
        case CustomerDestination::Browse:
            return InRow(Random().Index(kTillsPerStore), kShelves);
        case CustomerDestination::Item:
            return InRow(customer.item->Index(), kShelves);
        case CustomerDestination::Wait:
            return InRow(customer.item->Index(), kQueueEnd);
        case CustomerDestination::Till:
            return InRow(customer.TargetTill()->Index(), kQueueEnd);
        case CustomerDestination::Queue:
            return InRow(customer.GetTill()->Index(), kQueueFront - kQueueSpacing * place);
        case CustomerDestination::Spawn:
        case CustomerDestination::Exit:
            break;
    }
    // Spawn and Exit share the door, one row before the first: x is -5 and z is 20 + 2.6 = 22.6.
    return InRow(-1, kDoor);
}

Vec3 FloorPlan::InRow(int row, float x) const {
    return GetObject()->ToWorld({x, 0, kFirstRow - kRowSpacing * static_cast<float>(row)});
}

}  // namespace vestiq
