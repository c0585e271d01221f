/*
 * Shows and pulses the upgrades button with message 0 once the start event comes and activation is
 * allowed, and completes when the upgrades menu opens. Next picks the state and Enter carries it
 * out.
 */
#include "tutorial_shop/steps/features/onboarding_upgrades.h"

#include "presentation/hud/ui.h"

namespace vestiq {

void OnboardingUpgrades::OnComplete() {
    OnboardingStep::OnComplete();
    Hud().upgradesButton->GetObject()->SetActive(true);
}

std::optional<UpgradesState> OnboardingUpgrades::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::StartUpgradesOnboarding && CanActivate(), State::Active);
    return If(state == State::Active && e == Event::OpenUpgradesMenu, State::Menu);
}

void OnboardingUpgrades::Enter(State to, State /*from*/) {
    // Both states pass through here, so entering Menu takes the card down before completing.
    panel->SetActive(to == State::Active);
    if (to == State::Menu) return OnComplete();
    Begin();
    Hud().upgradesButton->GetObject()->SetActive(true);
    PulseControl(Hud().upgradesButton->GetObject(), 1.2f);
    Say(0);
}

}  // namespace vestiq
