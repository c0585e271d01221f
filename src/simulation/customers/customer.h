#pragma once

#include "framework/state/state_machine.h"
#include "simulation/game_event.h"
#include "simulation/ports/appearances.h"
#include "simulation/records/customer_data_object.h"
#include "simulation/save/persistence.h"

namespace vestiq {

class Item;
class Store;
class Till;

// One shopper: browses, picks up an item, queues at a till that sells it, and leaves. Walks take as long as the
// figure's path or, with no figure, about two seconds.
class Customer : public Ticker,
                 public WithAppearance<ICustomerAppearance>,
                 public IObserver<CustomerState, CustomerEvent> {
public:
    using State = CustomerState;
    using Event = CustomerEvent;
    using Destination = CustomerDestination;
    using Persistence = CustomerPersistence;
    enum class ELeavingReason { Served, WrongItem, NoTill, Wait };

    Record<CustomerDataObject> data;
    GameEvent thiefDeadEvent;

    // The spawner sets these right after creating the customer.
    Ref<Item> item;
    bool thief = false;
    bool bronzeVIP = false;
    bool silverVIP = false;
    bool goldVIP = false;

    bool IsVIP() const { return bronzeVIP || silverVIP || goldVIP; }
    State CurrentState() const { return sm->CurrentState(); }
    Destination CurrentDestination() const { return currentDestination; }
    ELeavingReason LeavingReason() const { return leavingReason; }

    Ref<Store> GetStore() const { return store; }
    // The till in whose queue the customer stands, and the one it is walking to; either may be null.
    Ref<Till> GetTill() const;
    Ref<Till> TargetTill() const { return targetTill; }
    // Times the walks, the browsing and the picking up.
    Timer& CustomerTimer() const { return *GetTimer("customer"); }

    void SendEvent(Event e) { sm->SendEvent(e); }
    // Stops the customer for good, as an arrest does.
    void Halt();
    // Lets a VIP whom the tutorial was holding go on.
    void PostOnboarding() { PickUpThen("find_till"); }

    void OnTimerFinished(std::string_view action) override;
    void OnStateChange(State from, State to, Event e) override;
    void Serialize(Persistence& p) const;
    void Deserialize(const Persistence& p);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartIn(State state);
    std::optional<State> Next(State state) const;
    void CreateAppearance();
    void SetDestination(Destination destination);
    void Travel(Destination destination, std::string_view action);
    void Browse();
    void ReachItem();
    bool IsHeldByTutorial();
    void PickUpThen(std::string_view action);
    void FindTill();
    void GiveUp();
    void Leave(Event why);

    std::optional<StateMachine<State, Event>> sm;
    Ref<Store> store;
    Ref<Till> targetTill;
    Destination currentDestination = Destination::Spawn;
    ELeavingReason leavingReason = ELeavingReason::Served;
};

}  // namespace vestiq
