#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

class Panel;

enum class FreeBonusState { Inactive, Active, Menu, Outro };

// Base of the lessons that show a bonus which costs a video, and give the first one free. Message 0 explains it, and
// message 1 says how long the free one lasts.
class FreeBonusStep : public OnboardingStepOf<FreeBonusState> {
public:
    using State = FreeBonusState;

    // Covers the dialog until Continue.
    Ref<Object> blocker;
    // Where the dialog's card goes meanwhile, to make room for the panel.
    Vec2 offsetPosition;

    // Gives the bonus, once.
    void Continue();

protected:
    struct Events {
        Event start, open, close;
    };

    FreeBonusStep(Events events, float throbFactor) : events(events), throbFactor(throbFactor) {}

    // What the player taps to open the dialog.
    virtual Ref<Object> Opener() const = 0;
    virtual Panel& Dialog() const = 0;
    // Returns its length in seconds.
    virtual double GiveBonus(Store& store) = 0;

    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;

private:
    void Abandon() override;
    void Throb(Ref<Object> object, float factor);
    void MoveDialog(Vec2 to) const;

    Events events;
    float throbFactor;
    Ref<Object> throbbing;
};

}  // namespace vestiq
