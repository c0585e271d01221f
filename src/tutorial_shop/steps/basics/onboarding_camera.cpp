#include "tutorial_shop/steps/basics/onboarding_camera.h"

#include "engine/core/frame_time.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/overlays/mouse_click.h"
#include "tutorial_shop/reports/analytics.h"

namespace vestiq {
namespace {

// Takes the hand across half the screen in its second.
constexpr float kSlidePace = 6;
// An entrance that is found sooner than this was in view from the start.
constexpr double kQuickestDrag = 0.5;

}  // namespace

void OnboardingCamera::OnComplete() {
    bool replayed = Complete();
    OnboardingStep::OnComplete();
    if (replayed) return;
    ShowLinked("camera", false);
    if (auto camera = Linked<CameraController>("gameCamera")) camera->SetPosition(initialCameraPosition);
    Singleton::Get<Analytics>()->LevelUp();
}

std::optional<CameraState> OnboardingCamera::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == Event::IntroCamera && CanActivate(), State::Intro);
    if (state == State::Intro) return If(e == Event::EntranceFocus, State::Tap);
    return If(state == State::Tap && e == Event::TapEntrance, taps < numberOfTaps ? State::Tap : State::Outro);
}

void OnboardingCamera::Enter(State to, State from) {
    if (to == State::Intro) return Introduce();
    if (to == State::Tap) {
        // The view settles once, as the taps begin: it must not move under a later one.
        if (from == State::Intro) {
            FocusCamera();
            wasInView = Time::RealNow() - ts < kQuickestDrag;
        }
        return Say(wasInView ? 3 : 1, std::to_string(numberOfTaps - taps++));
    }
    ShowLinked("arrow", false);
    Linked<MouseClick>("tap")->pressEvent.Remove(this);
    Say(2);
    StandBack();
    StartRoutine(CompleteAfter(2));
}

// Switching the store camera off and on takes it back to the store's own point of view.
void OnboardingCamera::Introduce() {
    auto camera = Linked<CameraController>("gameCamera");
    initialCameraPosition = camera->target->Position();
    camera->GetObject()->SetActive(false);
    camera->GetObject()->SetActive(true);
    ts = Time::RealNow();
    taps = 0;
    Begin();
    Linked<MouseClick>("tap")->pressEvent.Add(this, [this] { SendEvent(Event::TapEntrance); });
    BobArrow();
    panel->SetActive(true);
    Say(0);
    if (fingerInstance) fingerInstance->Destroy();
}

// An entrance that is in view already needs no drag. The hand waits a second, for the panel to be read.
void OnboardingCamera::Update() {
    if (CurrentState() == State::Intro && FacesTheEntrance()) SendEvent(Event::EntranceFocus);
    if (CurrentState() != State::Intro && fingerInstance) fingerInstance->SetActive(false);
    if (CurrentState() != State::Intro || Time::RealNow() - ts < 1) return;
    if (!fingerInstance) ShowFinger();
}

bool OnboardingCamera::FacesTheEntrance() const {
    Vec3 at = Linked<CameraController>("gameCamera")->GetObject()->Position();
    bool inBox = at.x >= cameraMin.x && at.x <= cameraMax.x && at.z >= cameraMin.z && at.z <= cameraMax.z;
    return inBox || IsInPlainView(Linked("arrow")->Position());
}

// The hand presses down, then slides to the right, faster and faster.
void OnboardingCamera::ShowFinger() {
    Ref<Object> hand = fingerInstance = Instantiate(finger, panel);
    auto slide = [this, hand] {
        auto move = [hand](float points) { Place(hand).offset.x += points * Time::Delta() * kSlidePace; };
        Tween(0, 100, 1).OnUpdate(move).OnFinished([hand] { hand->Destroy(); }).Start(this);
    };
    Tween(1, 0.75f, 0.5f).OnUpdate([hand](float v) { hand->SetLocalScale({v, v, 1}); }).OnFinished(slide).Start(this);
}

}  // namespace vestiq
