/*
 * Shows a store's earning rate as a share of its best, on a needle and as money per second.
 * Refresh works out the share and moves the needle only when it has changed. Arriving at the best
 * sets off an effect and a sound, which do not repeat while the share stays there.
 */
#include "presentation/hud/best_setup_dial.h"

#include "presentation/hud/setup_rates.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/sound.h"
#include "simulation/store/till.h"

namespace vestiq {

namespace {

constexpr float kSwingSeconds = 0.5f;

}  // namespace

void BestSetupDial::Refresh(const Store& store) {
    SetupRates rates(store);
    // A best rate of 0 gives 0 rather than a division by zero. This is set before the lesson
    // check, so CurrentHealth is up to date even while the dial is not.
    currentHealth = rates.best > 0 ? static_cast<float>(rates.current / rates.best) : 0;
    const IOnboarding& onboarding = Port<IOnboarding>();
    if (!onboarding.IsComplete(Lesson::Trends) && !onboarding.IsActive(Lesson::Trends)) return;

    bool atBest = rates.IsBest() && rates.best > 0;
    maxHealthFX->GetObject()->SetActive(atBest);
    double rate = rates.current * (atBest ? store.Tills().front()->BestSetupMultiplier() : 1) * store.EarningBonus();
    healthText->SetValue(FormatMoney("{0}{1:$}/s", store.Currency(), rate));
    if (currentHealth != previousHealth) MoveNeedle();
}

void BestSetupDial::Turn(float health) { healthDial->SetLocalRotation(Euler(0, 0, health * 200 - 100)); }

void BestSetupDial::MoveNeedle() {
    healthTween.Stop();
    healthTween = Tween(previousHealth, currentHealth, kSwingSeconds)
                      .OnUpdate([this](float health) { Turn(health); })
                      .Start(this);
    previousHealth = currentHealth;
    // The exact comparison works because a best setup has equal rates, whose quotient is exactly
    // 1.
    if (currentHealth != 1) return;
    reachedMaxHealthFX->Play();
    Port<ISound>().Play("bestSetup");
}

}  // namespace vestiq
