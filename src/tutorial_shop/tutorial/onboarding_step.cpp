/*
 * Carries one lesson from its start to its end: whether it may begin, how it points at its target,
 * and what is put back afterwards. Begin makes the object active, OnComplete and Abandon make it
 * inactive, and OnDisable then tidies up whichever of them ended it. While the lesson runs,
 * OnUpdate checks that it can go on, keeps its screen, hint and camera right, and then gives the
 * frame to Update. The arrow's methods share arrowRest, the place that the hand bobs over.
 */
#include "tutorial_shop/tutorial/onboarding_step.h"

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/visuals/ui_pulse.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/dialogs/welcome_back_ui.h"
#include "presentation/hud/ui.h"
#include "presentation/placeholder.h"
#include "simulation/business.h"
#include "simulation/ports/port.h"
#include "simulation/ports/screens.h"
#include "simulation/restriction.h"
#include "tutorial_shop/reports/analytics.h"
#include "tutorial_shop/tutorial/onboarding.h"
#include "tutorial_shop/tutorial/pointing_hands.h"

namespace vestiq {
namespace {

// Little enough that a hand in a lesson's close-up still points at what it bobs over.
constexpr float kArrowRise = 0.4f;
constexpr float kArrowSeconds = 1;

}  // namespace

// These names are the keys in the save, so a renamed one would no longer find the progress stored
// under it.
void OnboardingStep::Progress::Members(const JsonArchive& json) {
    json.Member("Complete", complete);
    json.Member("CompletionDate", completionDate);
}

void OnboardingStep::OnComplete() {
    // A step that is already complete keeps its date, whether it was loaded or set by
    // MarkCompleteNow.
    if (!Complete()) progress = {true, GetOnboarding()->business->Now()};
    GetObject()->SetActive(false);
    if (!deserializing) Singleton::Get<Analytics>()->OnCompleteOnboardingStep(*this);
}

// A lesson never begins under a finger, which would then find the screen changed when it lifts, and one that takes the
// screen waits for a moment with no tap on its way.
bool OnboardingStep::CanActivate() const {
    bool takesScreen = Get<Restriction>()->flags & Restriction::OnboardingModal;
    // A finger lifted 0.2 seconds ago holds back a lesson that takes the screen, but not one that
    // leaves it free.
    bool busy = takesScreen ? GetOnboarding()->IsPlayerBusy() : GetInput().PointerIsHeld();
    return !Get<Restriction>()->Get() && !busy &&
           std::ranges::all_of(prerequisiteSteps, [](const auto& step) { return step->Complete(); }) &&
           GetOnboarding()->GetSecondsSinceLastStep() >= minSecondsSinceLastStep && HasLinks();
}

bool OnboardingStep::HasLinks() const {
    return !link || std::ranges::all_of(requiredLinks, [this](const auto& name) { return link->IsLinked(name); });
}

void OnboardingStep::Replay() {
    // Keeps OnComplete from reporting a loaded completion to the analytics again.
    deserializing = true;
    OnComplete();
    deserializing = false;
}

void OnboardingStep::Abandon() {
    // OnDisable puts away the arrow but not the camera, so that is done here. Progress is left
    // alone, and the lesson can start anew.
    ShowLinked("camera", false);
    if (panel) panel->SetActive(false);
    GetObject()->SetActive(false);
}

void OnboardingStep::MarkCompleteNow() {
    if (!Complete()) progress = {true, GetOnboarding()->business->Now()};
}

Routine OnboardingStep::CompleteAfter(float seconds) {
    co_await Seconds(seconds);
    OnComplete();
}

void OnboardingStep::Say(size_t message, std::string_view placeholder) {
    // A message number past the end throws.
    messageText->SetValue(FillPlaceholder(messages.at(message), placeholder));
}

void OnboardingStep::ShowLinked(const std::string& name, bool shown) const {
    if (Ref<Object> object = Linked(name)) object->SetActive(shown);
}

void OnboardingStep::PointAtTarget() {
    Begin();
    // Judged before the bob begins, while the arrow still stands at its place of rest.
    FocusCamera();
    BobArrow();
    panel->SetActive(true);
    Say(0);
}

void OnboardingStep::BobArrow(bool inRealTime) {
    Ref<Object> arrow = Linked("arrow");
    arrow->SetActive(true);
    // Recorded even for a hand that bobs by itself, since FocusCamera and OnDisable use it too.
    arrowRest = arrow->Position();
    // A hand over a sign's button bobs by itself.
    if (arrow->GetInChildren<HandOverButton>()) return;
    // Reads arrowRest anew each time, so MoveBobbingArrow can shift the bob midway, and once
    // OnDisable has emptied it the arrow is no longer moved.
    auto bob = [this, arrow](float rise) {
        if (arrow && arrowRest) arrow->SetPosition(*arrowRest + kUp * rise);
    };
    Tween(0, kArrowRise, kArrowSeconds, inRealTime).PingPong().OnUpdate(bob).Start(this);
}

void OnboardingStep::FocusCamera() const {
    Ref<Object> arrow = Linked("arrow");
    // Uses the place of rest, so that the bob itself cannot tip the answer at the edge of the
    // view. A lesson without an arrow gets its camera in any case.
    ShowLinked("camera", !arrow || !IsInPlainView(arrowRest.value_or(arrow->Position())));
}

void OnboardingStep::KeepTargetInView() const {
    Ref<Object> arrow = Linked("arrow"), camera = Linked("camera");
    // Once the lesson's camera is on, it stays on: this turns it on when the target leaves the
    // view, but never off again.
    if (!arrowRest || !arrow || !arrow->IsActive() || !camera || camera->IsActive()) return;
    if (!GetOnboarding()->IsPlayerBusy()) FocusCamera();
}

void OnboardingStep::ShowFirstStore(Vec3 place) const {
    if (IsInPlainView(place)) return;
    if (auto view = FirstStore()->Appearance()) Port<IStoreCamera>().OnSwitchStore(view->InitialCameraPosition(), true);
}

// As the store's own camera sees it, where the view settles once no lesson holds it: clear of the bars at the top and
// the bottom, and of Hazel's card.
bool OnboardingStep::IsInPlainView(Vec3 place) {
    constexpr float kSide = 0.08f, kBottom = 0.3f, kTop = 0.88f;
    Ref<Camera> lens = Camera::Main();
    auto store = FindInScene<CameraController>();
    if (!lens || !store) return false;
    // Where the store's camera is headed, which its object reaches only at the next frame.
    Vec3 looksAt = store->target->Position(), eye = looksAt + store->Get<FollowCamera>()->followOffset;
    Vec4 clip = lens->Projection() * Inverse(Compose(eye, LookRotation(looksAt - eye))) * Vec4(place, 1);
    // A point behind the eye would be mirrored into the view by the division below.
    if (clip.w <= 0) return false;
    // From -1..1 to 0..1 across the screen: an x of -0.9 becomes 0.05, which is left of kSide and
    // so out of plain view.
    Vec2 at = (Vec2(clip) / clip.w + 1.0f) * 0.5f;
    return at.x >= kSide && at.x <= 1 - kSide && at.y >= kBottom && at.y <= kTop;
}

void OnboardingStep::StandBack() {
    auto restriction = Get<Restriction>();
    // Only the first call saves the flags; a second would save them with OnboardingModal already
    // taken out, and OnDisable would restore that.
    if (!heldFlags) heldFlags = restriction->flags;
    restriction->flags &= ~Restriction::OnboardingModal;
}

void OnboardingStep::PulseControl(Ref<Object> control, float maxScale) {
    // A control that already pulses is left as it is, so repeated calls do not restart it.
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
    // A completed lesson may lose its links and still finish its last word.
    if (!Complete() && !CanGoOn()) return Abandon();
    // Holds flags only after StandBack, so a lesson still under way is not ended by a full-screen
    // panel.
    if (heldFlags && Restriction::Get(Restriction::FullScreenUI, Restriction::None)) return OnComplete();
    if (screen && !Complete()) screen->SetActive(!Hud().welcomeBack->IsShown());
    if (hint)
        hint->SetActive(!(panel && panel->IsActive()) &&
                        !Restriction::Get(Restriction::FullScreenUI, Restriction::None));
    if (!Complete() && KeepsTargetInView()) KeepTargetInView();
    Update();
}

// However a lesson ends, it leaves nothing pointing or pulsing.
void OnboardingStep::OnDisable() {
    if (heldFlags) Get<Restriction>()->flags = *std::exchange(heldFlags, {});
    StopControlPulse();
    // Back to its rest, or the next run would take a point in the middle of a bob for the place to
    // bob over.
    auto rest = std::exchange(arrowRest, {});
    if (Ref<Object> arrow = Linked("arrow"); arrow && rest) arrow->SetPosition(*rest);
    ShowLinked("arrow", false);
}

}  // namespace vestiq
