/*
 * Shows and pulses the reset buttons with message 0 when the start event comes and activation is
 * allowed, then completes when the prestige menu opens. Next only picks the state, and Enter does
 * the visible work.
 */
#include "tutorial_shop/steps/features/onboarding_prestige.h"

#include "framework/visuals/scene_object_extensions.h"
#include "presentation/hud/ui.h"

namespace vestiq {

// Intro shows the buttons too; this covers a completion that never passed through it.
void OnboardingPrestige::OnComplete() {
    Hud().resetButtonGroup->SetActive(true);
    OnboardingStep::OnComplete();
}

std::optional<PrestigeState> OnboardingPrestige::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::StartPrestigeOnboarding && CanActivate(), State::Intro);
    return If(state == State::Intro && e == Event::OpenPrestigeMenu, State::Menu);
}

void OnboardingPrestige::Enter(State to, State /*from*/) {
    Ref<Object> buttons = Hud().resetButtonGroup;
    // Menu exists only to finish, so it returns before the intro's setup below.
    if (to == State::Menu) {
        SceneObjectExtensions::StopPulsing(buttons);
        return OnComplete();
    }
    Begin();
    buttons->SetActive(true);
    SceneObjectExtensions::Pulse(buttons, 1.2f, false, this);
    panel->SetActive(true);
    Say(0);
}

}  // namespace vestiq
