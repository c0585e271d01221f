#include "tutorial_shop/steps/purchases/onboarding_unlock_till.h"

#include "simulation/business.h"
#include "simulation/store/till.h"

namespace vestiq {

void OnboardingUnlockTill::OnComplete() {
    ShowLinked("camera", false);
    OnboardingStep::OnComplete();
}

std::optional<UnlockTillState> OnboardingUnlockTill::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::EnoughMoneyToUnlockTill && CanActivate(), State::Intro);
    return If(state == State::Intro && e == Event::TillUnlocked, State::Outro);
}

void OnboardingUnlockTill::Enter(State to, State /*from*/) {
    if (to == State::Intro) return FirstStore()->Tills()[1]->Unlocked() ? OnComplete() : PointAtTarget();
    Say(1);
    ShowLinked("arrow", false);
    StandBack();
    StartRoutine(CompleteAfter(2));
}

}  // namespace vestiq
