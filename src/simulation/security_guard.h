#pragma once

#include "framework/state/state_machine.h"
#include "simulation/kernel/ticker.h"

namespace vestiq {

class Customer;
class NavigationAgent;

enum class SecurityGuardState { Idle, TravellingToThief, Arresting, Leaving };
enum class SecurityGuardEvent { Catch, Caught, Leave, Finished };

// Walks to a thief, arrests it and leads it away. It belongs to a store's view, beside a NavigationAgent, and keeps
// the engine's time as that does, whatever the speed of the business.
class SecurityGuard : public Ticker, public IObserver<SecurityGuardState, SecurityGuardEvent> {
public:
    using State = SecurityGuardState;
    using Event = SecurityGuardEvent;

    float speed = 3.5f;
    float arrestTime = 1;
    float arrestDistance = 1;

    // A guard who is busy with one thief ignores another.
    void Arrest(Ref<Customer> customer);
    Ref<Customer> Thief() const { return thief; }
    State CurrentState() const { return sm.CurrentState(); }

    void OnTimerFinished(std::string_view action) override;
    void OnStateChange(State from, State to, Event e) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::optional<State> Next(State state) const;
    void Travel(Vec3 point, std::string_view action, float stopShort);
    void LeadThiefAway() const;

    StateMachine<State, Event> sm{Transitions(State::Idle, [this](State from) { return Next(from); }), *this};
    Ref<NavigationAgent> agent;
    Ref<Customer> thief;
    Vec3 initialPosition;
};

}  // namespace vestiq
