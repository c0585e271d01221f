/*
 * Runs the map greeting: a message with the controls hidden, then the controls with one store
 * pulsing, until the player leaves the map.
 */
#include "tutorial_shop/steps/basics/onboarding_map_intro.h"

#include "framework/visuals/scene_object_extensions.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {

// Sends the event through the onboarding; the overload below answers it with Pulse.
void OnboardingMapIntro::Next() { GetOnboarding()->SendEvent(Event::Next); }

void OnboardingMapIntro::OnComplete() {
    OnboardingStep::OnComplete();
    ui->SetActive(true);
}

std::optional<MapIntroState> OnboardingMapIntro::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::MapIntro && CanActivate(), State::Active);
    if (state == State::Active) return If(e == Event::Next, State::Pulse);
    return If(state == State::Pulse && e == Event::ExitMap, State::Finished);
}

void OnboardingMapIntro::Enter(State to, State /*from*/) {
    if (to == State::Finished) {
        if (pulsing) SceneObjectExtensions::StopPulsing(pulsing);
        return OnComplete();
    }
    Begin();
    panel->SetActive(to == State::Active);
    ui->SetActive(to == State::Pulse);
    if (to == State::Active) return Say(0);
    // Index 1 is the container's second child, so the order of its children matters.
    pulsing = container->Child(1);
    SceneObjectExtensions::Pulse(pulsing, 1.1f);
}

}  // namespace vestiq
