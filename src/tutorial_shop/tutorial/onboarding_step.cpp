#include "tutorial_shop/tutorial/onboarding_step.h"

#include "framework/visuals/ui_pulse.h"
#include "presentation/hud/ui.h"
#include "presentation/placeholder.h"
#include "simulation/business.h"
#include "simulation/ports/port.h"
#include "simulation/ports/screens.h"
#include "simulation/restriction.h"
#include "tutorial_shop/reports/analytics.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

constexpr float kArrowRise = 2;
constexpr float kArrowSeconds = 1;

}  // namespace

void OnboardingStep::Progress::Members(const JsonArchive& json) {
    json.Member("Complete", complete);
    json.Member("CompletionDate", completionDate);
}

void OnboardingStep::OnComplete() {
    if (!Complete()) progress = {true, GetOnboarding()->business->Now()};
    GetObject()->SetActive(false);
    if (!deserializing) Singleton::Get<Analytics>()->OnCompleteOnboardingStep(*this);
}

bool OnboardingStep::CanActivate() const {
    return !Get<Restriction>()->Get() &&
           std::ranges::all_of(prerequisiteSteps, [](const auto& step) { return step->Complete(); }) &&
           GetOnboarding()->GetSecondsSinceLastStep() >= minSecondsSinceLastStep && HasLinks();
}

bool OnboardingStep::HasLinks() const {
    return !link || std::ranges::all_of(requiredLinks, [this](const auto& name) { return link->IsLinked(name); });
}

void OnboardingStep::Replay() {
    deserializing = true;
    OnComplete();
    deserializing = false;
}

void OnboardingStep::Abandon() {
    ShowLinked("camera", false);
    if (panel) panel->SetActive(false);
    GetObject()->SetActive(false);
}

Routine OnboardingStep::CompleteAfter(float seconds) {
    co_await Seconds(seconds);
    OnComplete();
}

void OnboardingStep::Say(size_t message, std::string_view placeholder) {
    messageText->SetValue(FillPlaceholder(messages.at(message), placeholder));
}

void OnboardingStep::ShowLinked(const std::string& name, bool shown) const {
    if (Ref<Object> object = Linked(name)) object->SetActive(shown);
}

void OnboardingStep::PointAtTarget() {
    Begin();
    ShowLinked("camera", true);
    BobArrow();
    panel->SetActive(true);
    Say(0);
}

void OnboardingStep::BobArrow(bool inRealTime) {
    Ref<Object> arrow = Linked("arrow");
    arrow->SetActive(true);
    arrowRest = arrow->Position();
    auto bob = [this, arrow](float rise) {
        if (arrow && arrowRest) arrow->SetPosition(*arrowRest + kUp * rise);
    };
    Tween(0, kArrowRise, kArrowSeconds, inRealTime).PingPong().OnUpdate(bob).Start(this);
}

// For a lesson with no camera of its own, since the player may have panned away from what it points at.
void OnboardingStep::ShowFirstStore() const {
    if (auto view = FirstStore()->Appearance()) Port<IStoreCamera>().OnSwitchStore(view->InitialCameraPosition(), true);
}

void OnboardingStep::PulseControl(Ref<Object> control, float maxScale) {
    if (control->Get<UIPulse>()) return;
    StopControlPulse();
    pulse = control->Add<UIPulse>();
    pulse->maxScale = maxScale;
}

void OnboardingStep::StopControlPulse() {
    if (pulse) pulse->Destroy();
}

Ref<Onboarding> OnboardingStep::GetOnboarding() const { return GetInParent<Onboarding>(); }

Ref<Store> OnboardingStep::FirstStore() { return Singleton::Get<Business>()->Stores().front(); }

UI& OnboardingStep::Hud() { return *Singleton::Get<UI>(); }

void OnboardingStep::OnUpdate() {
    if (!Complete() && !CanGoOn()) return Abandon();
    if (hint)
        hint->SetActive(!(panel && panel->IsActive()) &&
                        !Restriction::Get(Restriction::FullScreenUI, Restriction::None));
    Update();
}

// However a lesson ends, it leaves nothing pointing or pulsing.
void OnboardingStep::OnDisable() {
    StopControlPulse();
    auto rest = std::exchange(arrowRest, {});
    if (Ref<Object> arrow = Linked("arrow"); arrow && rest) arrow->SetPosition(*rest);
    ShowLinked("arrow", false);
}

}  // namespace vestiq
