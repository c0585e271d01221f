/*
 * Runs one arrest as a loop of four states driven by a single timer. The walk, the arrest and the
 * way back each start it with an action name, and OnTimerFinished turns that name into the event
 * that Next maps to the following state. OnStateChange then starts the next stretch. The thief is
 * dropped just before the last event, so a guard back in Idle holds none.
 */
#include "simulation/security_guard.h"

#include "engine/core/frame_time.h"
#include "engine/navigation/navigation_agent.h"
#include "framework/state/future.h"
#include "simulation/customers/customer.h"

namespace vestiq {
namespace {

constexpr float kThiefFollowsAfter = 0.15f;

}  // namespace

void SecurityGuard::OnCreate() {
    agent = Get<NavigationAgent>();
    initialPosition = GetObject()->Position();
    AddTimer("guard");
}

void SecurityGuard::OnUpdate() { Tick(Time::Delta()); }

void SecurityGuard::Arrest(Ref<Customer> customer) {
    if (CurrentState() != State::Idle || !customer->Appearance()) return;
    // The change to TravellingToThief reads the thief's position, so the thief is set before the
    // event is sent.
    thief = customer;
    sm.SendEvent(Event::Catch);
}

std::optional<SecurityGuard::State> SecurityGuard::Next(State state) const {
    Event e = CurrentEvent();
    if (state == State::Idle && e == Event::Catch) return State::TravellingToThief;
    if (state == State::TravellingToThief && e == Event::Caught) return State::Arresting;
    if (state == State::Arresting && e == Event::Leave) return State::Leaving;
    if (state == State::Leaving && e == Event::Finished) return State::Idle;
    return std::nullopt;
}

void SecurityGuard::OnStateChange(State, State to, Event) {
    if (to == State::TravellingToThief) {
        Travel(thief->Appearance()->GetObject()->Position(), "arrest", arrestDistance);
    } else if (to == State::Arresting) {
        GetTimer("guard")->Start(arrestTime, "leave");
    } else if (to == State::Leaving) {
        Travel(initialPosition, "finished", 0);
        Future(this, kThiefFollowsAfter, [this] { LeadThiefAway(); });
    }
}

void SecurityGuard::Travel(Vec3 point, std::string_view action, float stopShort) {
    agent->SetDestination(point);
    agent->SetSpeed(speed);
    // The timer, not the agent, decides the arrival: with 8 left to walk, 1 to stop short and a
    // speed of 3.5 it runs for 2. The distance comes from the agent, so the destination is set
    // first.
    GetTimer("guard")->Start((agent->RemainingDistance() - stopShort) / speed, action);
}

void SecurityGuard::LeadThiefAway() const {
    if (!thief || !thief->Appearance()) return;
    thief->Appearance()->Agent()->SetDestination(initialPosition);
    thief->Appearance()->Agent()->SetSpeed(speed);
}

// The thief may get away, or be caught by the player, at any moment.
void SecurityGuard::OnTimerFinished(std::string_view action) {
    if (action == "arrest") {
        // The timer ended with arrestDistance still to walk, so the guard's own position becomes
        // the destination and the walk stops here.
        agent->SetDestination(GetObject()->Position());
        sm.SendEvent(Event::Caught);
    } else if (action == "leave") {
        if (thief && thief->Appearance()) thief->Appearance()->OnArrested();
        sm.SendEvent(Event::Leave);
    } else if (action == "finished") {
        if (auto gone = std::exchange(thief, nullptr)) gone->GetObject()->Destroy();
        sm.SendEvent(Event::Finished);
    }
}

}  // namespace vestiq
