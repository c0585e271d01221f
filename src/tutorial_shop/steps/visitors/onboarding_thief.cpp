/*
 * Stages a thief on top of the shared customer lesson, adding an outro that begins when the thief
 * is caught.
 */
#include "tutorial_shop/steps/visitors/onboarding_thief.h"

#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"

namespace vestiq {

void OnboardingThief::OnComplete() {
    StagedCustomerStep::OnComplete();
    if (spot) spot->Destroy();
}

std::optional<StagedState> OnboardingThief::Next(State& state, Event e) {
    // During Focus only the catch moves the lesson on; other states keep the base's rules.
    return state == State::Focus ? If(e == Event::ThiefCaught, State::Outro) : StagedCustomerStep::Next(state, e);
}

void OnboardingThief::Enter(State to, State from) {
    StagedCustomerStep::Enter(to, from);
    tapToContinue->SetActive(to == State::Outro);
    if (to != State::Outro) return;
    Say(1);
    ShowLinked("arrow", false);
}

void OnboardingThief::SendIn(Customers& customers) { customers.CreateThief(); }

bool OnboardingThief::IsOfItsKind(const Customer& customer) const { return customer.thief; }

// The spot is created once and then placed where the thief stands, so it doesn't move along with
// them.
Ref<Object> OnboardingThief::Present() {
    BobArrow();
    if (!spot) spot = Object::Create("focus");
    spot->SetPosition(staged->GetObject()->Position());
    return spot;
}

}  // namespace vestiq
