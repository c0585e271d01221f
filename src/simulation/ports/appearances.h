#pragma once

#include <string>

#include "engine/scene/object.h"
#include "simulation/customers/customer_states.h"

// The views of a store and its parts. A view hands itself to SetAppearance; the simulation runs the same without it.

namespace vestiq {

class Customer;
class NavigationAgent;

// A customer's figure. It is destroyed with its customer.
class ICustomerAppearance : public Component {
public:
    virtual Ref<NavigationAgent> Agent() const = 0;
    // Sends the agent to a point of that kind.
    virtual void SetDestination(CustomerDestination destination) = 0;
    // Puts the figure there without walking.
    virtual void PlaceAt(CustomerDestination destination) = 0;
    // Sets the speed for a stroll between the shelves.
    virtual void Browse() = 0;

    virtual void AddFloatyText(const std::string& /*text*/, Vec3 /*offset*/) {}
    virtual void PlayServedEffect() {}

    // The security guard has caught this thief.
    virtual void OnArrested() {}
};

class IStoreAppearance : public Component {
public:
    // Bound to its store and ready for figures.
    virtual bool Started() const = 0;
    // Instantiates a figure under this view and tells it its customer, whose item and flags are set just afterwards.
    virtual Ref<ICustomerAppearance> CreateFigure(Ref<Customer> customer) = 0;
    virtual Ref<Object> InitialCameraPosition() const { return nullptr; }

    virtual Vec3 TillPosition(int /*index*/) const { return {}; }
    virtual Vec3 ManagerInitialPosition() const { return {}; }
    // The manager chooses its destination and its speed.
    virtual Ref<NavigationAgent> ManagerAgent() const { return nullptr; }

    virtual void OnThiefCreated() {}
    virtual void OnThiefDead() {}
    virtual void OnMarketingTrigger() {}
    // The revenue bonus has started.
    virtual void OnBoostTriggered() {}
};

class IItemAppearance : public Component {
public:
    virtual void OnResetStore() {}
};

class ITillAppearance : public Component {
public:
    virtual void OnManagerCollect() {}
    // A customer has been served.
    virtual void ShiftQueue() {}
    // Its panel has closed on a milestone level.
    virtual void OnBigUpgrade() {}
    virtual void OnResetStore() {}
};

class IManagerAppearance : public Component {
public:
    // The manager has reached the vault with money.
    virtual void OnPutInVault() {}
    // Its panel has closed on a milestone level, or on more boost time.
    virtual void OnBigUpgrade() {}
    virtual void OnBoostGained() {}
};

// What a part of the store knows of its view, which is absent while another location is loaded.
template <class View>
class WithAppearance {
public:
    Ref<View> Appearance() const { return appearance; }
    void SetAppearance(Ref<View> view) { appearance = view; }

private:
    Ref<View> appearance;
};

}  // namespace vestiq
