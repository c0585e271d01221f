#pragma once

#include "engine/scene/templates.h"
#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class CameraState { Inactive, Intro, Tap, Outro };

// Has the player drag the view to the entrance (message 0), then tap it (1, which counts down; 2 is the outro). With
// the entrance in view from the start, message 3 takes the place of the first two.
class OnboardingCamera : public OnboardingStepOf<CameraState> {
public:
    using State = CameraState;

    int numberOfTaps = 3;
    // A hand that shows the drag.
    Template finger;
    // Where in x and z the store camera has to get to.
    Vec3 cameraMin, cameraMax;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Update() override;
    void Introduce();
    void ShowFinger();
    // Until the player has found the door, the view is the player's own.
    bool KeepsTargetInView() const override { return CurrentState() == State::Tap; }
    bool FacesTheEntrance() const;

    int taps = 0;
    double ts = 0;
    bool wasInView = false;
    Ref<Object> fingerInstance;
    Vec3 initialCameraPosition;
};

}  // namespace vestiq
