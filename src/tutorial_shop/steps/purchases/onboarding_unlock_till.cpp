/*
 * Points at the second till when it can be paid for, and shows an outro once a till is unlocked.
 * Enter starts Conclude, which holds that outro until the second item is affordable or the time
 * runs out.
 */
#include "tutorial_shop/steps/purchases/onboarding_unlock_till.h"

#include "simulation/business.h"
#include "simulation/store/item.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

constexpr float kShortestOutro = 2;
constexpr double kLongestOutro = 30;

// An unlocked item counts as affordable, so the outro doesn't wait for money that is no longer
// needed.
bool CanAffordSecondItem(const Store& store) {
    const Item& item = *store.Items()[1];
    return item.Unlocked() || store.Money() >= item.UnlockCost();
}

}  // namespace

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
    // Its last word asks for taps on the counters, which the store's own camera must be free to reach.
    ShowLinked("camera", false);
    StandBack();
    StartRoutine(Conclude());
}

// Checks every quarter second after the first two. Money that arrives 3.1 seconds in ends the
// outro at about 3.25; if none comes, it ends after 112 checks, at about 30.
Routine OnboardingUnlockTill::Conclude() {
    co_await Seconds(kShortestOutro);
    for (double waited = kShortestOutro; waited < kLongestOutro && !CanAffordSecondItem(*FirstStore()); waited += 0.25)
        co_await Seconds(0.25f);
    OnComplete();
}

}  // namespace vestiq
