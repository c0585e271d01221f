#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class IntroState { Inactive, Intro, Tap, Outro };

// Has the player tap one thing a few times. Message 0 counts the taps down and message 1 is the outro.
class OnboardingIntro : public OnboardingStepOf<IntroState> {
public:
    using State = IntroState;

    int numberOfTaps = 3;
    Event startEvent{};
    Event tapEvent{};
    // Broadcast on completion, if there is one.
    std::optional<Event> outroEvent;
    bool makeManagerWork = false;
    bool deactivateCamera = true;
    // With 0 the outro waits for `tapToContinue`.
    float timeToEnd = 0;
    Ref<Object> tapToContinue;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Introduce();
    void Conclude();

    int taps = 0;
};

}  // namespace vestiq
