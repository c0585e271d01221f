#include "balance/bare_store_view.h"

#include "content/store/floor_plan.h"
#include "engine/navigation/navigation_agent.h"
#include "simulation/customers/customer.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// The real store's distances, with one row for each item and till.
constexpr float kShelves = -3;
constexpr float kQueueFront = 2.4f;
constexpr float kQueueSpacing = 0.7f;
constexpr float kQueueEnd = -1.5f;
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
    store->SetAppearance(view);
    return view;
}

Ref<ICustomerAppearance> BareStoreView::CreateFigure(Ref<Customer> customer) {
    auto object = Object::Create("Figure", GetObject());
    object->Add<NavigationAgent>();
    return object->Add<Figure>(this, customer);
}

Vec3 BareStoreView::PointFor(const Customer& customer, CustomerDestination destination) const {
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
    return GetObject()->ToWorld(kStreet);
}

Vec3 BareStoreView::InRow(int row, float x) const { return GetObject()->ToWorld({x, 0, plan::RowZ(row)}); }

}  // namespace vestiq
