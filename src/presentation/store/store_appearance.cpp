/*
 * Joins a store of the simulation to its views in the scene. OnCreate looks up the store and
 * gathers the item and till views, OnStart binds them and wires the two stands, and OnUpdate
 * refreshes the stands and watches for taps on the entrance. In the other direction, the
 * simulation reaches the scene through the overrides of IStoreAppearance.
 */
#include "presentation/store/store_appearance.h"

#include "framework/text/time_span_extension.h"
#include "presentation/figures/customer_appearance.h"
#include "presentation/hud/ui.h"
#include "presentation/overlays/taps.h"
#include "presentation/store/item_appearance.h"
#include "presentation/store/manager_appearance.h"
#include "presentation/store/renderer_extensions.h"
#include "presentation/store/till_appearance.h"
#include "simulation/business.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/sound.h"

namespace vestiq {

Ref<ICustomerAppearance> StoreAppearance::CreateFigure(Ref<Customer> customer) {
    auto figure = Instantiate(figureTemplate, GetObject())->Get<CustomerAppearance>();
    figure->customer = customer;
    return figure;
}

// An index without a till view throws, as at checks the range.
Vec3 StoreAppearance::TillPosition(int index) const { return tills.at(index)->GetObject()->Position(); }

// The alarm goes on for as long as any thief is left.
void StoreAppearance::OnThiefDead() {
    bool anyLeft = false;
    // A thief already destroyed does not count, even if the list still holds it.
    store->GetCustomers()->ForEachCustomer(
        [&](Ref<Customer> customer) { anyLeft |= customer->thief && !customer->GetObject()->IsDestroyed(); });
    SetAlarm(anyLeft);
}

void StoreAppearance::OnCreate() {
    store = Singleton::Get<Business>()->GetStore(storeData);
    items = GetObject()->GetAllInChildren<ItemAppearance>();
    tills = GetObject()->GetAllInChildren<TillAppearance>();
}

void StoreAppearance::OnStart() {
    // Kept apart from the agent, which moves later, while ManagerInitialPosition must go on giving
    // this place.
    managerInitialPosition = managerAgent->GetObject()->Position();
    BindViews();
    BindStand(boost, &UI::OpenRewardedVideoBonusMenu, OnboardingEvent::OpenBoostMenu);
    BindStand(marketing, &UI::OpenMarketingMenu, OnboardingEvent::OpenMarketingMenu);
    // RevealStands only ever shows, so both are hidden first, and those already learnt come back
    // at once in the call below.
    boost.button->SetActive(false);
    marketing.button->SetActive(false);
    RevealStands();
    // No thief need have died: this sets the alarm to suit the customers already there.
    OnThiefDead();
    // Comes last, so that Started holds only once the views are bound and the stands and alarm are
    // set.
    started = true;
}

void StoreAppearance::OnUpdate() {
    RevealStands();
    ShowStand(marketing, store->GetCustomers()->MarketingTimer(), "Marketing");
    ShowStand(boost, store->EarningBonusTimer(), FormatMoney("{0}x Boost!", store->data->rewardedVideoBonusMultiplier));
    if (store->Unlocked() && WasJustPressed(entrance->GetObject())) TapEntrance();
}

void StoreAppearance::BindViews() {
    store->SetAppearance(this);
    // Views and items are paired by position, so the third view gets Items().at(2). A view too
    // many throws, and an item too many is left without a view. The tills below follow the same
    // rule.
    for (size_t i = 0; i < items.size(); ++i) items[i]->Bind(store->Items().at(i));
    for (size_t i = 0; i < tills.size(); ++i) tills[i]->Bind(store->Tills().at(i));
    GetInChildren<ManagerAppearance>()->Bind(store->GetManager());
}

void StoreAppearance::BindStand(const Stand& stand, bool (UI::*open)(), OnboardingEvent opened) {
    OnQuickTap(stand.trigger, this, tapTimeout, [this, open, opened] {
        // A locked store does not even try to open the menu, and the event is sent only if the
        // call returned true.
        if (store->Unlocked() && ((*Singleton::Get<UI>()).*open)()) Port<IOnboarding>().SendEvent(opened);
    });
}

// This never hides one, for a lesson shows the stand that it is about before it has been learnt.
void StoreAppearance::RevealStands() const {
    if (Port<IOnboarding>().IsComplete(Lesson::Boost)) boost.button->SetActive(true);
    if (Port<IOnboarding>().IsComplete(Lesson::Marketing)) marketing.button->SetActive(true);
}

void StoreAppearance::ShowStand(const Stand& stand, const Timer& timer, std::string_view offer) const {
    stand.text->SetValue(timer.Finished() ? offer : ToPrettyString(timer.TimeLeft()));
    SetPlaying(*stand.active, !timer.Finished());
    Color tint = store->Unlocked() ? stand.interactable : stand.notInteractable;
    stand.renderer->materials[1].color = tint;
    stand.sign->SetColor(tint);
}

void StoreAppearance::TapEntrance() {
    store->GetCustomers()->CustomerTimer().Finish();
    RendererExtensions::Flash(entrance);
    Port<ISound>().Play("tapEntrance");
}

void StoreAppearance::SetAlarm(bool on) {
    for (const auto& alarm : alarmsOn) alarm->SetActive(on);
    for (const auto& alarm : alarmsOff) alarm->SetActive(!on);
}

}  // namespace vestiq
