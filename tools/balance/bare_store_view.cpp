/*
 * Lets a store trade as if watched, with walking distances but nothing drawn. Watch builds the
 * ground and the manager's agent and hands the view to the store; CreateFigure then gives a
 * customer a Figure, which asks PointFor where to go. The simulation's timers set the pace, and
 * the figures adapt their speed to them.
 */
#include "balance/bare_store_view.h"

#include "content/store/floor_plan.h"
#include "engine/navigation/navigation_agent.h"
#include "simulation/customers/customer.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// Relative to the store, like the other points here; ToWorld adds the store's own offset.
constexpr Vec3 kStreet{-8.6f, 0, 2.3f};
constexpr float kStoreSpacing = 40;

class Figure : public ICustomerAppearance {
public:
    Figure(Ref<BareStoreView> view, Ref<Customer> customer) : view(view), customer(customer) {}

    Ref<NavigationAgent> Agent() const override { return Get<NavigationAgent>(); }
    void SetDestination(CustomerDestination to) override { Agent()->SetDestination(view->PointFor(*customer, to)); }
    void PlaceAt(CustomerDestination at) override { Agent()->Warp(view->PointFor(*customer, at)); }
    void Browse() override { Agent()->SetSpeed(static_cast<float>(customer->data->Speed())); }

private:
    // Picks the speed that brings the figure to its destination just as the customer's timer runs
    // out: 6 units with 3 seconds left gives 2 a second. With no time left the last speed stays,
    // which also avoids a division by zero. A browsing customer keeps the speed that Browse set.
    void OnUpdate() override {
        double left = customer->CustomerTimer().TimeLeft();
        if (left <= 0 || customer->CurrentState() == Customer::State::Browsing) return;
        Agent()->SetSpeed(static_cast<float>(Agent()->RemainingDistance() / left));
    }

    Ref<BareStoreView> view;
    Ref<Customer> customer;
};

}  // namespace

Ref<BareStoreView> BareStoreView::Watch(Ref<Store> store) {
    auto object = Object::Create("Bare store");
    object->SetPosition({kStoreSpacing * static_cast<float>(store->Index()), 0, 0});
    object->Add<NavigationSurface>()->floors = {{{-10, 0, -plan::kLength}, {plan::kHalfWidth, 0, plan::kPavementEnd}}};
    auto view = object->Add<BareStoreView>();
    view->manager = Object::Create("Manager", object)->Add<NavigationAgent>();
    // Comes last, so that the store finds the floor and the manager's agent in place.
    store->SetAppearance(view);
    return view;
}

Ref<ICustomerAppearance> BareStoreView::CreateFigure(Ref<Customer> customer) {
    auto object = Object::Create("Figure", GetObject());
    // Figure fetches its agent from its own object, so the agent has to be there before the figure
    // is used.
    object->Add<NavigationAgent>();
    return object->Add<Figure>(this, customer);
}

// Item and Wait need the customer's item, Till its target till, and Queue the till it has. Browse
// draws a row at random on each call, so asking twice can give two places.
Vec3 BareStoreView::PointFor(const Customer& customer, CustomerDestination destination) const {
    switch (destination) {
        case CustomerDestination::Browse:
            return InRow(Random().Index(kTillsPerStore), plan::kBrowseX);
        case CustomerDestination::Item:
            return InRow(customer.item->Index(), plan::kBrowseX);
        case CustomerDestination::Wait:
            return InRow(customer.item->Index(), plan::kWaitX);
        case CustomerDestination::Till:
            return InRow(customer.TargetTill()->Index(), plan::kWaitX);
        case CustomerDestination::Queue:
            // The customer's place among its siblings decides how far along the queue it stands.
            return InRow(customer.GetTill()->Index(), plan::QueueX(customer.GetObject()->SiblingIndex()));
        case CustomerDestination::Spawn:
        case CustomerDestination::Exit:
            break;
    }
    return GetObject()->ToWorld(kStreet);
}

Vec3 BareStoreView::InRow(int row, float x) const { return GetObject()->ToWorld({x, 0, plan::RowZ(row)}); }

}  // namespace vestiq
