#pragma once

#include <optional>

#include "engine/routines/generator.h"

namespace vestiq {

// What a machine's definition yields: the state it rests on, or nothing for an event that it ignores.
template <class T>
using State = std::optional<T>;

template <class T>
using StateDefinition = Generator<State<T>>;

// The owner of a state machine. The definition reads CurrentEvent to decide where to go.
template <class TState, class TEvent>
class IObserver {
public:
    virtual ~IObserver() = default;

    // Told after each transition, also from a state to itself, when the machine already rests on `to`.
    virtual void OnStateChange(TState from, TState to, TEvent e) = 0;

    TEvent CurrentEvent() const { return currentEvent; }
    void SetCurrentEvent(TEvent e) { currentEvent = e; }

private:
    TEvent currentEvent{};
};

// The definition that most owners want: it rests on `state`, and asks `next(state)` where each event leads.
template <class T, class Next>
StateDefinition<T> Transitions(T state, Next next) {
    while (true) {
        co_yield state;
        if (State<T> to = next(state)) {
            state = *to;
        } else {
            co_yield std::nullopt;
        }
    }
}

// A machine whose transition table is a coroutine. The definition yields its first state; resumed for an event, it
// yields the next state, or nothing and then the same state again. It never ends.
template <class TState, class TEvent>
class StateMachine {
public:
    // Rests on the first state without telling the observer.
    StateMachine(StateDefinition<TState> definition, IObserver<TState, TEvent>& observer)
        : fsm(std::move(definition)), observer(observer) {
        Advance();
    }

    TState CurrentState() const { return current; }

    void SendEvent(TEvent e) {
        observer.SetCurrentEvent(e);
        // An event that the definition itself causes finds it busy, and changes nothing.
        if (advancing) return;
        TState from = current;
        if (Advance()) {
            observer.OnStateChange(from, current, e);
        } else {
            Advance();
        }
    }

private:
    bool Advance() {
        advancing = true;
        bool rests = fsm.Next() && fsm.Current().has_value();
        advancing = false;
        if (rests) current = *fsm.Current();
        return rests;
    }

    StateDefinition<TState> fsm;
    IObserver<TState, TEvent>& observer;
    TState current{};
    bool advancing = false;
};

}  // namespace vestiq
