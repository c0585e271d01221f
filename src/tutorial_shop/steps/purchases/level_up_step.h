#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

class BusinessEntityBase;
class LevelPanel;

enum class LevelUpState { Inactive, Active, Menu, Outro };

// Base of the lessons that have the player open a panel, buy a level and close it again.
class LevelUpStep : public OnboardingStepOf<LevelUpState> {
public:
    using State = LevelUpState;

protected:
    struct Events {
        Event start, open, close;
    };

    explicit LevelUpStep(Events events) : events(events) {}

    virtual LevelPanel& Details() const = 0;
    virtual Ref<BusinessEntityBase> EntityInPanel() const = 0;
    virtual void Conclude() = 0;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Update() override;
    bool WasUpgraded() const;

    Events events;
    Ref<BusinessEntityBase> entity;
    int level = 0;
};

}  // namespace vestiq
