#pragma once

#include "simulation/ports/appearances.h"
#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

class Customer;
class Customers;

enum class StagedState { Inactive, Intro, Focus, Outro };

// Base of the lessons that send in a special customer, and point at them once they have picked something up.
// While the customer walks in, the lesson holds nothing back.
class StagedCustomerStep : public OnboardingStepOf<StagedState> {
public:
    using State = StagedState;

    // The simulation tells whom it is holding.
    void SetStaged(Ref<ICustomerAppearance> figure) { staged = figure; }
    void OnComplete() override;

protected:
    StagedCustomerStep(Event start, Event focus) : start(start), focus(focus) {}

    virtual void SendIn(Customers& customers) = 0;
    virtual bool IsOfItsKind(const Customer& customer) const = 0;
    // Returns what the camera is to follow.
    virtual Ref<Object> Present() = 0;

    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    bool IsPresented() const { return CurrentState() >= State::Focus && !waitsToPresent; }

    Ref<ICustomerAppearance> staged;

private:
    void Update() override;
    bool CanGoOn() const override;
    Vec3 Overhead() const;

    Event start, focus;
    bool waitsToPresent = false;
    double sentInAt = 0;
};

}  // namespace vestiq
