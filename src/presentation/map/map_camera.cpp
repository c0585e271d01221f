/*
 * Turns touches into a zoom value and a rotation, both eased. OnUpdate reads the input and then
 * maps `distance` onto the framing camera, while Rotate and Focus both go through Turn. Zooming
 * and turning have a tween each, so neither interrupts the other.
 */
#include "presentation/map/map_camera.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/port.h"

namespace vestiq {

void MapCamera::SetDistance(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // The equality test matters when minDistanceChange is 0: an unchanged value would otherwise
    // restart the tween.
    if (value == distance || std::abs(value - distance) < data->minDistanceChange) return;
    zoomTween.Stop();
    zoomTween =
        Tween(distance, value, data->distanceDamp).QuadOut().OnUpdate([this](float v) { distance = v; }).Start(this);
}

void MapCamera::Rotate(float x, float y, float z) {
    // `from` is taken at the call, so a turn that interrupts another sets out from wherever the
    // camera has got to.
    Turn(data->rotationDamp,
         [=, from = GetObject()->Rotation()](float f) { return from * Euler(f * x, f * y, f * z); });
}

void MapCamera::Focus(Ref<Object> marker) {
    // The current up axis is passed as the hint, which keeps the camera from rolling more than the
    // new direction needs.
    Quat from = GetObject()->Rotation(), to = LookRotation(marker->Rotation() * -kUp, from * kUp);
    Turn(data->focusTime, [=](float f) { return Blend(from, to, f); });
}

void MapCamera::Turn(float seconds, std::function<Quat(float)> rotationAt) {
    auto turn = [this, rotationAt](float f) { GetObject()->SetRotation(rotationAt(f)); };
    turnTween.Stop();
    turnTween = Tween(0, 1, seconds).QuadOut().OnUpdate(turn).Start(this);
}

void MapCamera::OnStart() {
    framing = Get<FramingCamera>();
    // The inverse of the Lerp in OnUpdate, so the first frame does not jump: with distances 10 and
    // 30, a camera at 15 gives 0.25.
    distance = (framing->cameraDistance - data->distance.x) / (data->distance.y - data->distance.x);
}

void MapCamera::OnUpdate() {
    if (Port<IOnboarding>().IsActive(Lesson::NewStoreIntro)) return;
    const Input& input = GetInput();
    if (input.TouchCount() > 0 && input.IsOverInterface(input.Touches()[0].position)) return;
    ReadInput();
    framing->cameraDistance = Lerp(data->distance.x, data->distance.y, distance);
}

void MapCamera::ReadInput() {
    const Input& input = GetInput();
    if (input.TouchCount() == 2) {
        float change = -input.PinchSpread() * data->distanceSpeed;
        SetDistance(distance + change);
        Log::Info("Distance delta: {}", change);
        // The finger left over from a pinch does not turn the globe: that takes a new press with
        // one touch.
        rotate = false;
    } else if (input.PointerWentDown() && input.TouchCount() == 1) {
        rotate = true;
        previousPosition = input.PointerPosition();
    } else if (input.PointerIsHeld() && rotate) {
        // The exchange stores this frame's position for the next one and yields the last, so
        // `drag` is one frame's movement.
        Vec2 drag = input.PointerPosition() - std::exchange(previousPosition, input.PointerPosition());
        Vec2 degrees = drag / Canvas::ScreenDensity() * data->rotationControls;
        // The axes cross over: moving up or down turns about x, and moving sideways about y.
        Rotate(degrees.y, degrees.x, 0);
    } else if (!input.PointerIsHeld()) {
        rotate = false;
    }
}

}  // namespace vestiq
