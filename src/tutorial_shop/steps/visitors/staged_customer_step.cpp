#include "tutorial_shop/steps/visitors/staged_customer_step.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/frame_time.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/restriction.h"
#include "simulation/store/store.h"

namespace vestiq {
namespace {

// The fingertip rests on the bubble over their head, within what a tap on them takes.
constexpr float kArrowHeight = 2;
constexpr double kSecondsBetweenTries = 5;

}  // namespace

void StagedCustomerStep::OnComplete() {
    OnboardingStep::OnComplete();
    ShowLinked("camera", false);
}

std::optional<StagedState> StagedCustomerStep::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == start && CanActivate(), State::Intro);
    return If(state == State::Intro && e == focus, State::Focus);
}

void StagedCustomerStep::Enter(State to, State /*from*/) {
    waitsToPresent = to == State::Focus;
    if (to != State::Intro) return;
    Begin();
    Get<Restriction>()->SetEnabled(false);
    sentInAt = Time::Now();
    SendIn(*FirstStore()->GetCustomers());
}

Vec3 StagedCustomerStep::Overhead() const { return staged->GetObject()->Position() + kUp * kArrowHeight; }

void StagedCustomerStep::Update() {
    // Even someone who stands still is nudged aside by the crowd.
    if (CurrentState() == State::Focus && IsPresented() && staged) MoveBobbingArrow(Overhead());
    if (!waitsToPresent || Get<Restriction>()->Get()) return;
    waitsToPresent = false;
    Get<Restriction>()->SetEnabled(true);
    Linked("arrow")->SetPosition(Overhead());
    auto camera = Linked("camera")->Get<FollowCamera>();
    camera->follow = camera->lookAt = Present();
    ShowLinked("camera", true);
    panel->SetActive(true);
    Say(0);
}

// The customer may be gone before their moment, as after a long absence. Another is then sent in.
bool StagedCustomerStep::CanGoOn() const {
    if (!OnboardingStep::CanGoOn()) return false;
    if (CurrentState() == State::Focus) return staged && !staged->GetObject()->IsDestroyed();
    if (CurrentState() == State::Outro || Time::Now() - sentInAt < kSecondsBetweenTries) return true;
    bool inStore = false;
    FirstStore()->GetCustomers()->ForEachCustomer([&](Ref<Customer> customer) { inStore |= IsOfItsKind(*customer); });
    return inStore;
}

}  // namespace vestiq
