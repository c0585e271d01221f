#include "tutorial_shop/steps/purchases/onboarding_change_item.h"

#include "presentation/details/till_details_ui.h"
#include "presentation/hud/ui.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {

void OnboardingChangeItem::OnComplete() {
    ShowLinked("camera", false);
    OnboardingStep::OnComplete();
}

std::optional<ChangeItemState> OnboardingChangeItem::Next(State& state, Event e) {
    if (state == State::Inactive) {
        if (e != Event::StartChangeItemOnboarding || !CanActivate()) return std::nullopt;
        till = FirstStore()->Tills()[1];
        if (!SellsAnotherItem()) return State::Intro;
        // A till that the player has already switched needs no lesson.
        OnComplete();
        return std::nullopt;
    }
    if (state == State::Intro) return If(e == Event::OpenTillDetails, State::Menu);
    if (state == State::Menu) return If(e == Event::CloseTillDetails, SellsAnotherItem() ? State::Outro : State::Intro);
    if (!SellsAnotherItem()) state = State::Intro;
    return std::nullopt;
}

void OnboardingChangeItem::Enter(State to, State from) {
    if (from == State::Inactive) PointAtTarget();
    panel->SetActive(to != State::Menu);
    if (to == State::Menu) till = Hud().tillDetails->GetTill();
    if (to != State::Outro) return;
    Say(1);
    ShowLinked("arrow", false);
    StopControlPulse();
    StandBack();
    StartRoutine(CompleteAfter(2));
}

// The panel's arrows may have brought another till into it.
void OnboardingChangeItem::Update() {
    if (CurrentState() != State::Menu) return;
    const TillDetailsUI& details = *Hud().tillDetails;
    if (details.IsShown()) till = details.GetTill();
    SellsAnotherItem() ? PulseControl(details.close->GetObject(), 1.5f) : PulseControl(details.dropdown->GetObject());
}

bool OnboardingChangeItem::SellsAnotherItem() const { return till->GetItem()->Index() != 0; }

}  // namespace vestiq
