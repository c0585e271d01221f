/*
 * Takes the player through starting the first item's research, then gives the gems and reveals the
 * shop. Next follows the item's panel as it opens and closes, Enter moves the pulse and the
 * messages, and Update notices research that is already under way. Outro and OnComplete both give
 * the gems and show the shop, so either route ends the same.
 */
#include "tutorial_shop/steps/purchases/onboarding_upgrade_item.h"

#include "framework/visuals/scene_object_extensions.h"
#include "presentation/details/item_details_ui.h"
#include "presentation/hud/ui.h"
#include "simulation/business.h"
#include "simulation/store/item.h"

namespace vestiq {

// GiveGems does nothing for a lesson that is already complete, so it has to run before the base
// completion.
void OnboardingUpgradeItem::OnComplete() {
    GiveGems();
    OnboardingStep::OnComplete();
    ShowLinked("camera", false);
    ShowShop();
    SceneObjectExtensions::StopPulsing(Hud().shopButton);
}

std::optional<UpgradeItemState> OnboardingUpgradeItem::Next(State& state, Event e) {
    if (state == State::Active) return If(e == Event::OpenItemDetails, State::Menu);
    // Closing the panel without an upgrade goes back to Active, which then shows the reminder.
    if (state == State::Menu && e == Event::CloseItemDetails) return State::Active;
    if (state == State::Menu) return If(e == Event::UpgradeItem || e == Event::SkipItemUpgrade, State::Exit);
    if (state != State::Inactive) return If(state == State::Exit && e == Event::CloseItemDetails, State::Outro);
    // Only Inactive gets this far. An item already above level 0 needs no lesson, so whatever
    // event comes first completes it.
    if (GetItem()->Level() == 0) return If(e == Event::StartUpgradeItemOnboarding && CanActivate(), State::Active);
    OnComplete();
    return std::nullopt;
}

void OnboardingUpgradeItem::Enter(State to, State from) {
    Ref<Object> upgrade = Hud().itemDetails->upgrade->GetObject(), close = Hud().itemDetails->close->GetObject();
    if (from == State::Inactive) PointAtTarget();
    if (from == State::Menu) SceneObjectExtensions::StopPulsing(upgrade);
    if (from == State::Exit) SceneObjectExtensions::StopPulsing(close);
    panel->SetActive(to == State::Active || to == State::Outro);
    ShowLinked("arrow", to == State::Active);
    // Message 2 is the reminder, used after a return from the panel and also when research was
    // running before the lesson began.
    if (to == State::Active) Say(from == State::Menu || GetItem()->IsUpgrading() ? 2 : 0);
    if (to == State::Menu) SceneObjectExtensions::Pulse(upgrade, 1.05f, false, this);
    if (to == State::Exit) SceneObjectExtensions::Pulse(close, 1.5f, false, this);
    if (to != State::Outro) return;
    // Given here rather than at the end of the timer; the call in OnComplete then finds the lesson
    // complete and adds nothing.
    GiveGems();
    Say(1);
    ShowShop();
    StandBack();
    StartRoutine(CompleteAfter(timeToEnd));
}

// Research may have begun before the panel was opened. Sending the event from here moves the
// lesson on to Exit, where this check no longer applies.
void OnboardingUpgradeItem::Update() {
    if (CurrentState() == State::Menu && (GetItem()->IsUpgrading() || GetItem()->Level() > 0))
        SendEvent(Event::UpgradeItem);
}

// Once, as Hazel says that she gives them. The lesson counts as learnt from then on, so that they are never given
// twice.
void OnboardingUpgradeItem::GiveGems() {
    if (Complete()) return;
    auto business = Singleton::Get<Business>();
    business->SetGems(business->Gems() + business->data->initialGems);
    MarkCompleteNow();
}

Ref<Item> OnboardingUpgradeItem::GetItem() { return FirstStore()->Items().front(); }

void OnboardingUpgradeItem::ShowShop() {
    for (const auto& button : Hud().shopButtons) button->SetActive(true);
    Hud().boostsButton->GetObject()->SetActive(true);
}

}  // namespace vestiq
