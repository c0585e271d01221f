/*
 * Supplies what sets three free-bonus lessons apart: the control that opens a dialog, the dialog
 * itself and the call that grants the bonus. Each GiveBonus first starts the effect in the
 * simulation, then returns the duration configured for it. State changes are left to
 * FreeBonusStep, except that the manager's lesson also reacts to its panel closing.
 */
#include "tutorial_shop/steps/features/free_bonus_steps.h"

#include "presentation/details/manager_details_ui.h"
#include "presentation/dialogs/video_offers.h"
#include "presentation/hud/ui.h"
#include "simulation/customers/customers.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"

namespace vestiq {

Ref<Object> OnboardingBoost::Opener() const { return Linked("boost"); }

Panel& OnboardingBoost::Dialog() const { return *Hud().revenueBoostMenu; }

double OnboardingBoost::GiveBonus(Store& store) {
    store.DoActivateRewardedVideoBonus();
    return store.data->rewardedVideoBonusDuration;
}

Ref<Object> OnboardingMarketing::Opener() const { return Linked("marketing"); }

Panel& OnboardingMarketing::Dialog() const { return *Hud().marketingMenu; }

double OnboardingMarketing::GiveBonus(Store& store) {
    store.GetCustomers()->DoRunMarketingCampaign();
    return store.GetCustomers()->data->marketingCampaignDuration;
}

// Makes the boost button active before the shared completion runs.
void OnboardingManagerBoost::OnComplete() {
    Opener()->SetActive(true);
    OnboardingStep::OnComplete();
}

Ref<Object> OnboardingManagerBoost::Opener() const { return Hud().managerDetails->boostButton->GetObject(); }

Panel& OnboardingManagerBoost::Dialog() const { return *Hud().managerDetails->boostMenu; }

double OnboardingManagerBoost::GiveBonus(Store& store) {
    store.GetManager()->DoBoost();
    return store.GetManager()->data->boostDuration;
}

// Closing the manager's panel during Active puts the lesson back to Inactive. In other states the
// close event goes to the base like the rest.
std::optional<FreeBonusState> OnboardingManagerBoost::Next(State& state, Event e) {
    return state == State::Active && e == Event::CloseManagerDetails ? State::Inactive : FreeBonusStep::Next(state, e);
}

}  // namespace vestiq
