#pragma once

#include "simulation/ports/appearances.h"

namespace vestiq {

class Store;

// A store's view with nothing to look at: only the ground, and figures who walk the distances of the real one.
// With it a store trades as it does while the player watches.
class BareStoreView : public IStoreAppearance {
public:
    // Binds a new view to the store. Destroying the view's object leaves the store unwatched again.
    static Ref<BareStoreView> Watch(Ref<Store> store);

    Vec3 PointFor(const Customer& customer, CustomerDestination destination) const;

    bool Started() const override { return true; }
    Ref<ICustomerAppearance> CreateFigure(Ref<Customer> customer) override;
    Vec3 TillPosition(int index) const override { return InRow(index, 3); }
    Vec3 ManagerInitialPosition() const override { return InRow(-1, 4.5f); }
    Ref<NavigationAgent> ManagerAgent() const override { return manager; }

private:
    Vec3 InRow(int row, float x) const;

    Ref<NavigationAgent> manager;
};

}  // namespace vestiq
