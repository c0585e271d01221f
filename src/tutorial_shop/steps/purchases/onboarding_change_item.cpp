#include "tutorial_shop/steps/purchases/onboarding_change_item.h"

#include "presentation/details/till_details_ui.h"
#include "presentation/hud/ui.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"
#include "tutorial_shop/tutorial/pointing_hands.h"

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
    if (from == State::Inactive) {
        PointAtTarget();
        shown = 0;
    }
    if (to == State::Intro && from == State::Menu) Say(shown = 0);
    if (to == State::Menu) {
        till = Hud().tillDetails->GetTill();
        GuideThroughPanel();
    } else {
        hand->PointAt(nullptr);
    }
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
    if (Hud().tillDetails->IsShown()) till = Hud().tillDetails->GetTill();
    GuideThroughPanel();
}

// The list, then the second item in it, then the close button.
void OnboardingChangeItem::GuideThroughPanel() {
    const TillDetailsUI& details = *Hud().tillDetails;
    Ref<Object> list = details.dropdown->GetObject(), close = details.close->GetObject();
    if (SellsAnotherItem()) {
        if (shown != 3) Say(shown = 3);
        hand->PointAt(close);
        return PulseControl(close, 1.5f);
    }
    if (shown != 2) Say(shown = 2, FirstStore()->Items()[1]->Name());
    PulseControl(list);
    // The fingertip goes on the list's arrow, and low in the row, clear of their words and of the row above.
    if (Ref<Object> row = details.dropdown->RowOf(1)) return hand->PointAt(row, {0.6f, 0.3f});
    hand->PointAt(list, {0.92f, 0.5f});
}

bool OnboardingChangeItem::SellsAnotherItem() const { return till->GetItem()->Index() != 0; }

}  // namespace vestiq
