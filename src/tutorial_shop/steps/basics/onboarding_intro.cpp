/*
 * Counts the player's taps on a linked target from a start event to an outro. Presses come back as
 * `tapEvent`, Next picks the state, and Enter updates the message.
 */
#include "tutorial_shop/steps/basics/onboarding_intro.h"

#include "presentation/overlays/mouse_click.h"
#include "simulation/business.h"
#include "simulation/store/manager.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {

void OnboardingIntro::OnComplete() {
    OnboardingStep::OnComplete();
    if (makeManagerWork) FirstStore()->GetManager()->StartWorking();
    if (outroEvent) GetOnboarding()->SendEvent(*outroEvent);
    if (deactivateCamera) ShowLinked("camera", false);
}

std::optional<IntroState> OnboardingIntro::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == startEvent && CanActivate(), State::Intro);
    if (state == State::Outro || e != tapEvent) return std::nullopt;
    // With three taps, Intro shows 3, the first tap shows 2 and the second shows 1. At the third,
    // `taps` is 2, no longer below 3 - 1, so Outro follows.
    return state == State::Intro || taps < numberOfTaps - 1 ? State::Tap : State::Outro;
}

void OnboardingIntro::Enter(State to, State /*from*/) {
    if (to == State::Outro) return Conclude();
    if (to == State::Intro) Introduce();
    if (to == State::Tap) ++taps;
    Say(0, std::to_string(numberOfTaps - taps));
}

void OnboardingIntro::Introduce() {
    PointAtTarget();
    taps = 0;
    if (auto target = Linked<MouseClick>("tap")) target->pressEvent.Add(this, [this] { SendEvent(tapEvent); });
    tapToContinue->SetActive(false);
}

void OnboardingIntro::Conclude() {
    ShowLinked("arrow", false);
    if (auto target = Linked<MouseClick>("tap")) target->pressEvent.Remove(this);
    Say(1);
    // Either the button or the timed routine ends the step, never both.
    tapToContinue->SetActive(timeToEnd <= 0);
    if (timeToEnd <= 0) return;
    StandBack();
    StartRoutine(CompleteAfter(timeToEnd));
}

}  // namespace vestiq
