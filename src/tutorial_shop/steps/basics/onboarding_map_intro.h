#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class MapIntroState { Inactive, Active, Pulse, Finished };

// Greets a new player on the map, and points at their first store.
class OnboardingMapIntro : public OnboardingStepOf<MapIntroState> {
public:
    using State = MapIntroState;

    // The map's controls, and its list of stores.
    Ref<Object> ui;
    Ref<Object> container;

    void Next();
    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;

    Ref<Object> pulsing;
};

}  // namespace vestiq
