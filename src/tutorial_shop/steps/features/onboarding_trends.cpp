/*
 * Leads the player from the trends button through the list to a free accountant, and then out
 * again. Events move the states in Next, and Enter arranges the screen for each one. Taps work
 * beside that: they page through messages during Intro and do the hiring during Accountant,
 * without changing the state. Both paths show their text through Tell, which also sets the blocker
 * that decides whether taps count.
 */
#include "tutorial_shop/steps/features/onboarding_trends.h"

#include "engine/core/culture.h"
#include "framework/text/time_span_extension.h"
#include "framework/visuals/scene_object_extensions.h"
#include "presentation/dialogs/trends_menu.h"
#include "presentation/hud/ui.h"
#include "simulation/customers/trends.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// Indexes of the messages that the code names: the list is 3, the accountant 4 and the hire 5.
// Message 0 opens the intro, and 1 is reached by counting up.
enum Message : size_t { kOpenTheList = 2, kTheList, kTheAccountant, kHired };

}  // namespace

void OnboardingTrends::OnTapContinue() {
    // Taps count only while both the blocker and the card are up.
    if (!blocker->IsActive() || !panel->IsActive()) return;
    if (CurrentState() == State::Intro) {
        Tell(currentMessage + 1, FormatNumber(FirstStore()->Tills().front()->BestSetupMultiplier()));
        // Tell has just moved currentMessage on and raised the blocker, so this tests the new
        // message. Going from 0 to 1 keeps the blocker up; going from 1 to 2 lowers it, which
        // frees the player to open the list and stops further taps from paging on.
        blocker->SetActive(currentMessage < kOpenTheList);
    } else if (CurrentState() == State::Accountant) {
        HireAccountant();
    }
}

void OnboardingTrends::OnComplete() {
    Hud().trendsButtonGroup->SetActive(true);
    OnboardingStep::OnComplete();
    FirstStore()->GetTrends()->Refresh();
}

std::optional<TrendsState> OnboardingTrends::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::StartTrendsOnboarding && CanActivate(), State::Intro);
    if (state == State::Intro) return If(e == Event::OpenTrendsMenu, State::Menu);
    if (state == State::Menu) return If(e == Event::OpenAccountantMenu, State::Accountant);
    if (state == State::Accountant) return If(e == Event::FinishTrendsOnboarding, State::Outro);
    return If(state == State::Outro && e == Event::CloseTrendsMenu, State::Die);
}

void OnboardingTrends::Enter(State to, State /*from*/) {
    const TrendsMenu& list = *Hud().trends;
    // Done on every entry, so that the dialog is offset only during Accountant and goes back to
    // zero on leaving it.
    Place(list.accountantMenu->GetObject()->Child(0)).offset = to == State::Accountant ? offsetPosition : Vec2();
    if (to == State::Intro) {
        Introduce();
    } else if (to == State::Menu) {
        SceneObjectExtensions::StopPulsing(Hud().trendsButtonGroup);
        Tell(kTheList);
        // The list must stay open until Outro, the only state that takes CloseTrendsMenu.
        LetClose(false);
        // Nothing covers the button that the message asks for.
        blocker->SetActive(false);
        SceneObjectExtensions::Pulse(list.accountant->GetObject(), 1.05f, false, this);
    } else if (to == State::Accountant) {
        SceneObjectExtensions::StopPulsing(list.accountant->GetObject());
        Tell(kTheAccountant);
    } else if (to == State::Outro) {
        panel->SetActive(false);
        LetClose(true);
        SceneObjectExtensions::Pulse(list.close->GetObject(), 1.2f, false, this);
    } else {
        // Either button may be pulsing: the accountant's since the hire, the list's since Outro.
        for (const auto& close : {list.close, list.accountantMenu->close})
            SceneObjectExtensions::StopPulsing(close->GetObject());
        OnComplete();
    }
}

void OnboardingTrends::Introduce() {
    Begin();
    Hud().trendsButtonGroup->SetActive(true);
    SceneObjectExtensions::Pulse(Hud().trendsButtonGroup, 1.1f, true, this);
    FirstStore()->GetTrends()->Refresh();
    Tell(0);
}

// Raises the blocker every time, so a caller that wants the player to act must lower it after this
// call, not before.
void OnboardingTrends::Tell(size_t message, std::string_view placeholder) {
    currentMessage = message;
    Say(message, placeholder);
    panel->SetActive(true);
    blocker->SetActive(true);
}

void OnboardingTrends::LetClose(bool allowed) const {
    Hud().trends->close->GetObject()->SetActive(allowed);
    Hud().trends->bg->interactable = allowed;
}

// The state stays Accountant after the hire. Lowering the blocker after Tell is also what keeps a
// second tap from hiring again, as OnTapContinue returns early without it.
void OnboardingTrends::HireAccountant() {
    FirstStore()->DoHireAccountant();
    MarkComplete();
    Tell(kHired, ToPrettyString(FirstStore()->data->accountantDuration));
    blocker->SetActive(false);
    SceneObjectExtensions::Pulse(Hud().trends->accountantMenu->close->GetObject(), 1.2f, false, this);
}

}  // namespace vestiq
