/*
 * Fills in four video offers: marketing, revenue, accountant and manager boost. Each
 * CurrentOffer() takes the multiplier and durations from the game data and the time left from a
 * live timer, and the base dialog draws them. Each Watch() passes the request on to the object
 * that owns the bonus. Onboarding hears of the end of its step even if the player leaves without
 * watching.
 */
#include "presentation/dialogs/video_offers.h"

#include "framework/text/time_span_extension.h"
#include "presentation/details/manager_details_ui.h"
#include "simulation/customers/customers.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"

namespace vestiq {

VideoOfferMenu::Offer MarketingMenu::CurrentOffer() const {
    const Customers& customers = *store->GetCustomers();
    // The text names the time that one video adds, while the last value is the most that can be
    // saved up and sets the full length of the bar.
    return {FormatMoney("Watch a video to run a marketing campaign and get a x{0} customers boost for {1}!",
                        customers.data->marketingCampaignMultiplier,
                        ToPrettyString(customers.data->marketingCampaignDuration)),
            customers.MarketingTimer().TimeLeft(), customers.data->marketingCampaignMaxDuration};
}

// Onboarding is told first, before the campaign is requested. The same event goes out again when
// the menu is disabled, so a visit can send it twice.
void MarketingMenu::Watch() {
    Port<IOnboarding>().SendEvent(OnboardingEvent::FinishMarketingOnboarding);
    store->GetCustomers()->RunMarketingCampaign();
}

void MarketingMenu::OnDisable() { Port<IOnboarding>().SendEvent(OnboardingEvent::FinishMarketingOnboarding); }

VideoOfferMenu::Offer RevenueBoostMenu::CurrentOffer() const {
    return {FormatMoney("Watch a video to get a x{0} revenue boost for {1}!", store->data->rewardedVideoBonusMultiplier,
                        ToPrettyString(store->data->rewardedVideoBonusDuration)),
            store->EarningBonusTimer().TimeLeft(), store->data->rewardedVideoBonusMaxDuration};
}

void RevenueBoostMenu::Watch() {
    Port<IOnboarding>().SendEvent(OnboardingEvent::FinishBoostOnboarding);
    store->ActivateRewardedVideoBonus();
}

// Covers the player who closes the menu without watching.
void RevenueBoostMenu::OnDisable() { Port<IOnboarding>().SendEvent(OnboardingEvent::FinishBoostOnboarding); }

VideoOfferMenu::Offer AccountantMenu::CurrentOffer() const {
    // The star promised here is the one that the till panel appends to the advised item's name in
    // its dropdown.
    return {"Watch a video to hire an Accountant for " + ToPrettyString(store->data->accountantDuration) +
                "! That person will tell you which item is best suited for each checkout. "
                "The best item will have a \"*\" next to it.",
            store->AccountantTimer().TimeLeft(), store->data->accountantMaxDuration, "contract"};
}

void AccountantMenu::Watch() {
    Port<IOnboarding>().SendEvent(OnboardingEvent::FinishTrendsOnboarding);
    store->HireAccountant();
}

// Onboarding is told from here and not on disabling, so the event goes out when the menu is closed
// through Close(), and before it is hidden.
void AccountantMenu::Close() {
    Port<IOnboarding>().SendEvent(OnboardingEvent::FinishTrendsOnboarding);
    Panel::Close();
}

// Reads the manager, so it must not be called before OnEnable() has set one.
VideoOfferMenu::Offer ManagerBoostMenu::CurrentOffer() const {
    return {FormatMoney("Watch a video to get a x{0} capacity boost for {1}!", manager->data->boostCapacityMultiplier,
                        ToPrettyString(manager->data->boostDuration)),
            manager->BoostTimer().TimeLeft(), manager->data->boostMaxDuration};
}

void ManagerBoostMenu::Watch() { manager->Boost(); }

// The base comes last because it draws the offer at once, which needs the manager. The menu must
// lie somewhere under a ManagerDetailsUI that has already been opened with a manager.
void ManagerBoostMenu::OnEnable() {
    Port<IOnboarding>().SendEvent(OnboardingEvent::OpenManagerBoostMenu);
    manager = GetInParent<ManagerDetailsUI>()->GetManager();
    VideoOfferMenu::OnEnable();
}

void ManagerBoostMenu::OnDisable() { Port<IOnboarding>().SendEvent(OnboardingEvent::FinishManagerBoostOnboarding); }

}  // namespace vestiq
