/*
 * Plays a cheer when the `activate` event arrives: Enter fills in the line, starts the sound and
 * particles, and marks the step complete.
 */
#include "tutorial_shop/steps/basics/onboarding_celebration.h"

#include "engine/ui/graphics/ui_particles.h"
#include "simulation/ports/port.h"
#include "simulation/ports/sound.h"
#include "tutorial_shop/reports/analytics.h"

namespace vestiq {

std::optional<CelebrationState> OnboardingCelebration::Next(State& state, Event e) {
    return If(state == State::Inactive && e == activate && CanActivate(), State::Active);
}

void OnboardingCelebration::Enter(State /*to*/, State /*from*/) {
    if (line && describe) line->SetValue(describe());
    Begin();
    Port<ISound>().Play("celebration");
    GetInChildren<UiParticles>()->Play();
    // Completion is marked on entry, because Next offers no way on from Active.
    MarkComplete();
    Singleton::Get<Analytics>()->LevelUp();
}

}  // namespace vestiq
