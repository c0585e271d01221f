/*
 * Runs one shopper as a state machine driven by named timers. Entering a state starts a walk or a
 * wait, the timer's action name comes back through OnTimerFinished, and that sends the next event
 * or starts the next walk. Transitions are looked up in a table, while the last steps, putting the
 * item back, walking out and being destroyed, are chained by action names within Leaving. The
 * figure is optional: it supplies path lengths when present, and fixed walking times stand in when
 * it is not.
 */
#include "simulation/customers/customer.h"

#include "engine/navigation/navigation_agent.h"
#include "simulation/customers/customers.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// Seconds that a walk takes when there is no figure to measure it.
constexpr double kUnseenWalk = 2;

struct Transition {
    CustomerState from;
    CustomerEvent event;
    CustomerState to;
};

using enum CustomerState;

// Next takes the row that matches both state and event. Waiting leads back to itself on NoTill,
// which starts another search period.
constexpr Transition kTransitions[] = {
    {Door, CustomerEvent::Browse, Browsing},
    {Door, CustomerEvent::FinishedBrowsing, TravellingToItem},
    {Browsing, CustomerEvent::FinishedBrowsing, TravellingToItem},
    {TravellingToItem, CustomerEvent::Till, TravellingToTill},
    {TravellingToItem, CustomerEvent::NoTill, TravellingToWait},
    {TravellingToTill, CustomerEvent::Arrived, Queueing},
    {TravellingToWait, CustomerEvent::Arrived, Waiting},
    {Queueing, CustomerEvent::ReadyToBeServed, WaitingToBeServed},
    {WaitingToBeServed, CustomerEvent::Leave, Leaving},
    {WaitingToBeServed, CustomerEvent::Served, Leaving},
    {Waiting, CustomerEvent::Till, TravellingToTill},
    {Waiting, CustomerEvent::NoTill, Waiting},
    {Waiting, CustomerEvent::FinishedWaiting, Leaving},
};

}  // namespace

void Customer::OnCreate() {
    // The customer has to be created somewhere below its store, since CreateAppearance uses the
    // store without a null check.
    store = GetInParent<Store>();
    for (const char* name : {"customer", "wait", "browsing"}) AddTimer(name);
    StartIn(Door);
    CreateAppearance();
}

// One restored from a save goes on with what it was doing, unless it had not begun.
void Customer::OnStart() {
    if (CurrentState() != Door) return;
    SendEvent(Port<IOnboarding>().IsComplete("customers") ? Event::Browse : Event::FinishedBrowsing);
}

// The queue moves up with the frames.
void Customer::OnUpdate() {
    CreateAppearance();
    // The distance to the queue position is measured again whenever the last walk is over, so a
    // customer closes up after those ahead have left.
    if (CurrentState() == Queueing && CustomerTimer().Finished()) Travel(Destination::Queue, "queue");
}

void Customer::OnDestroy() {
    if (Appearance()) Appearance()->GetObject()->Destroy();
    if (!thief) return;
    // Raised however a thief is removed, whether it walked out or was destroyed some other way.
    thiefDeadEvent.Raise();
    if (store && store->Appearance()) store->Appearance()->OnThiefDead();
}

Ref<Till> Customer::GetTill() const { return GetObject()->Parent()->Get<Till>(); }

void Customer::CreateAppearance() {
    // Tried again on each update until the store's own appearance has started; a customer that has
    // a figure returns at once.
    if (Appearance() || !store->Appearance() || !store->Appearance()->Started()) return;
    SetAppearance(store->Appearance()->CreateFigure(this));
    if (Appearance()) Appearance()->PlaceAt(currentDestination);
}

void Customer::StartIn(State state) {
    sm.emplace(Transitions(state, [this](State from) { return Next(from); }), *this);
}

std::optional<Customer::State> Customer::Next(State state) const {
    for (const Transition& transition : kTransitions) {
        if (transition.from == state && transition.event == CurrentEvent()) return transition.to;
    }
    return std::nullopt;
}

void Customer::OnStateChange(State from, State to, Event e) {
    switch (to) {
        case Browsing:
            // No branch of OnTimerFinished handles this action. The timer is a limit that the
            // "browse" step checks between walks.
            CustomerTimer().Start(IsVIP() ? data->VIPBrowsingTime() : data->BrowsingTime(), "finished_browsing");
            return Browse();
        case TravellingToItem:
            return Travel(Destination::Item, "pickup_item");
        case TravellingToTill:
            return Travel(Destination::Till, "arrived");
        case TravellingToWait:
            return Travel(Destination::Wait, "arrived");
        case Queueing:
            // The customer becomes a child of the till and stops targeting it, so that FindTill
            // does not count it both as queued and as on its way.
            GetObject()->SetParent(std::exchange(targetTill, nullptr)->GetObject());
            return SetDestination(Destination::Queue);
        case Waiting:
            CustomerTimer().Start(data->findTillPeriod, "find_till");
            // Started on first entry only, so repeated searches do not prolong the wait. With a
            // search period of 3 and a wait of 10, it looks at 3, 6 and 9 and gives up at 10.
            if (from != Waiting) GetTimer("wait")->Start(data->WaitTime(), "finished_waiting");
            return;
        case Leaving:
            return Leave(e);
        case Door:
        case WaitingToBeServed:
            return;
    }
}

void Customer::OnTimerFinished(std::string_view action) {
    if (action == "idle_browse") {
        GetTimer("browsing")->Start(data->IdleBrowsingTime(), "browse");
    } else if (action == "browse") {
        // The limit counts only at the end of a pause: if it is 10 seconds and each walk and pause
        // take 7 together, browsing goes on at 7 and ends at 14.
        CustomerTimer().Finished() ? SendEvent(Event::FinishedBrowsing) : Browse();
    } else if (action == "pickup_item") {
        ReachItem();
    } else if (action == "find_till") {
        if (CurrentState() != Leaving) FindTill();
    } else if (action == "arrived") {
        SendEvent(Event::Arrived);
    } else if (action == "queue") {
        // Only the first child of the till is ready to be served; the others keep closing up
        // through OnUpdate.
        if (GetObject()->SiblingIndex() == 0) SendEvent(Event::ReadyToBeServed);
    } else if (action == "finished_waiting") {
        // The wait timer keeps running after a till has been found, so its end matters only to a
        // customer still waiting.
        if (CurrentState() == Waiting) GiveUp();
    } else if (action == "put_back_item") {
        PickUpThen("leave");
    } else if (action == "leave") {
        Travel(Destination::Exit, "die");
    } else if (action == "die") {
        GetObject()->Destroy();
    }
}

void Customer::SetDestination(Destination destination) {
    currentDestination = destination;
    if (Appearance()) Appearance()->SetDestination(destination);
}

void Customer::Travel(Destination destination, std::string_view action) {
    SetDestination(destination);
    // Without a figure the speed cancels out: at speed 1.5 the distance is 3, which takes 2
    // seconds. With no distance left the action runs at once, so the state may have changed before
    // Travel returns.
    double distance = Appearance() ? Appearance()->Agent()->RemainingDistance() : kUnseenWalk * data->Speed();
    if (distance <= 0) return OnTimerFinished(action);
    CustomerTimer().Start(distance / data->Speed(), action);
    if (Appearance()) Appearance()->Agent()->SetSpeed(static_cast<float>(data->Speed()));
}

// Walk, pause, walk again, until the browsing time has run out.
void Customer::Browse() {
    SetDestination(Destination::Browse);
    double seconds = kUnseenWalk;
    if (auto figure = Appearance()) {
        figure->Browse();
        const NavigationAgent& agent = *figure->Agent();
        // A figure standing still would mean dividing by zero, so it keeps the fixed walking time.
        if (agent.Speed() > 0) seconds = agent.RemainingDistance() / agent.Speed();
    }
    // Uses its own timer, because the customer timer is holding the overall browsing limit.
    GetTimer("browsing")->Start(seconds, "idle_browse");
}

void Customer::ReachItem() {
    // While held, no timer is started, so the customer stays until something outside moves it on,
    // such as PostOnboarding. A thief skips the tills and walks out from here.
    if (!IsHeldByTutorial()) PickUpThen(thief ? "leave" : "find_till");
}

// The first thief and the first VIP stand still while the tutorial points at them.
bool Customer::IsHeldByTutorial() {
    if (!(thief || IsVIP()) || !Appearance()) return false;
    IOnboarding& tutorial = Port<IOnboarding>();
    Lesson lesson = thief ? Lesson::Thief : Lesson::VIP;
    if (tutorial.IsComplete(lesson) || !tutorial.IsActive(lesson)) return false;
    thief ? tutorial.SetThief(Appearance()) : tutorial.SetVIP(Appearance());
    tutorial.SendEvent(thief ? OnboardingEvent::ThiefFocus : OnboardingEvent::VIPFocus);
    return true;
}

void Customer::PickUpThen(std::string_view action) { CustomerTimer().Start(data->ItemPickupTime(), action); }

// Of the tills that sell the item and have room, counting those on their way, the one with the largest order.
void Customer::FindTill() {
    Customers::PerTill taken{};
    store->GetCustomers()->ForEachCustomer([&](Ref<Customer> other) {
        if (other->targetTill) ++taken[other->targetTill->Index()];
    });
    for (const auto& till : store->UnlockedTills()) {
        // With a capacity of 4, three in the queue and one on the way fill the till.
        if (till->GetItem() != item || taken[till->Index()] + till->CustomerCount() >= store->TillCapacity()) continue;
        // A strict comparison, so of equal orders the earlier till wins.
        if (!targetTill || till->OrderSize() > targetTill->OrderSize()) targetTill = till;
    }
    SendEvent(targetTill ? Event::Till : Event::NoTill);
}

void Customer::GiveUp() {
    SendEvent(Event::FinishedWaiting);
    store->PlayIfShown("customerLeaveNotServed");
}

// One who was not served takes the item back first.
void Customer::Leave(Event why) {
    CustomerTimer().Stop();
    // Leaving the till's children moves the next customer up, and whoever becomes first can then
    // be served.
    GetObject()->SetParent(store->GetCustomers()->CustomersContainer());
    if (why == Event::FinishedWaiting) {
        // Whether any unlocked till sells the item separates a wait that was too long from an item
        // that was not on sale.
        bool onSale =
            std::ranges::count(store->UnlockedTills(), item, [](const auto& till) { return till->GetItem(); });
        leavingReason = onSale ? ELeavingReason::Wait : ELeavingReason::NoTill;
    } else {
        leavingReason = why == Event::Served ? ELeavingReason::Served : ELeavingReason::WrongItem;
    }
    // Putting back goes through the item, a pickup pause and "leave" to the exit; a served
    // customer or a thief goes there directly.
    why == Event::Served || thief ? Travel(Destination::Exit, "die") : Travel(Destination::Item, "put_back_item");
}

void Customer::Halt() {
    for (const char* name : {"customer", "wait", "browsing"}) GetTimer(name)->Stop();
}

void Customer::Serialize(Persistence& p) const {
    Ticker::Serialize(p);
    p.initialState = CurrentState();
    p.item = item->Index();
    // An index of -1 stands for no target, and Deserialize turns it back into null.
    p.targetTill = targetTill ? targetTill->Index() : -1;
    p.currentDestination = currentDestination;
}

void Customer::Deserialize(const Persistence& p) {
    Ticker::Deserialize(p);
    // Builds a new machine in the saved state. OnStart then leaves the customer alone unless that
    // state is Door.
    StartIn(p.initialState);
    currentDestination = p.currentDestination;
    // Indexes refer to the store's own lists, so the store must have its items and tills by now;
    // one out of range throws.
    item = store->Items().at(p.item);
    targetTill = p.targetTill >= 0 ? store->Tills().at(p.targetTill) : nullptr;
}

}  // namespace vestiq
