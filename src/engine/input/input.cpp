/*
 * Turns queued reports into one consistent set of touches, keys and primary pointer per frame.
 * Reports wait until the world's Input stage runs BeginFrame, which applies as many as this frame
 * can show, then updates the primary pointer and lastly the wheel. Wheel turns that the interface
 * does not take become two artificial fingers, so readers of pinches need no special case.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace vestiq {
namespace {

constexpr float kPinchPixelsPerNotch = 120;
constexpr float kPinchPixelsPerFrame = 20;
// Each frame the wheel's fingers are reported this far apart, having just moved there.
constexpr float kPinchGap = 100;
constexpr int kWheelFingers[] = {-1, -2};
const Vec2 kFarOffScreen{-1e5f, -1e5f};

}  // namespace

Input& GetInput() { return Shared<Input>(); }

Input::Input() {
    GetWorld().On(World::Stage::Input).Add(this, [this] { BeginFrame(); });
}

float Input::PinchSpread() const {
    if (TouchCount() < 2) return 0;
    Vec2 gap = touches[0].position - touches[1].position;
    // Taking each finger's delta back gives the previous gap. For a wheel pair 100 apart whose
    // second finger moved 20, this is 100 - 80 = 20.
    return glm::length(gap) - glm::length(gap - touches[0].delta + touches[1].delta);
}

void Input::TurnWheel(float notchesAway, Vec2 position) {
    wheelNotches += notchesAway;
    wheelPosition = position;
}

void Input::CancelTouches() {
    // Dropping waiting reports keeps a queued press from starting a touch after the cancel.
    reports.clear();
    for (const Touch& touch : touches) reports.push_back({Report::Cancel, touch.id});
    pinchPixelsLeft = 0;
}

void Input::BeginFrame() {
    keys = std::exchange(nextKeys, {});
    // An ended touch has had its one frame by now, and StepWheel makes a new wheel pair for each
    // frame that needs one.
    std::erase_if(touches, [](const Touch& touch) { return touch.ended || touch.fromWheel; });
    // Keeping only id and position clears the delta and the began flag.
    for (Touch& touch : touches) touch = {touch.id, touch.position};
    while (!reports.empty() && Apply(reports.front())) reports.pop_front();
    TrackPrimary();
    StepWheel();
}

// False when the report has to wait a frame, because its finger has begun or ended in this one.
bool Input::Apply(const Report& report) {
    auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        // Other reports about an unlisted finger are used up without effect.
        if (report.kind == Report::Press)
            touches.push_back({.id = report.id, .position = report.position, .began = true});
        return true;
    }
    // A press and release that arrive together thus show as began in one frame and ended in the
    // next. Later reports wait behind the blocked one, which keeps their order.
    if (touch->began || touch->ended) return false;
    // The delta is left alone, so the jump does not look like a drag.
    if (report.kind == Report::Cancel) touch->position = kFarOffScreen;
    if (report.kind == Report::Cancel || report.kind == Report::Release) {
        touch->ended = true;
    } else {
        // Summed, because several moves may be applied in one frame.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

void Input::TrackPrimary() {
    primary.began = primary.ended = false;
    if (primaryHeld) {
        // The finger is still listed: it is erased only in the frame after it ended, and
        // primaryHeld is false by then.
        primary = *std::ranges::find(touches, primary.id, &Touch::id);
        primaryHeld = !primary.ended;
    } else if (!touches.empty() && touches[0].began) {
        // New fingers join at the back, so one left over from a pinch never becomes primary when
        // the first lifts.
        primary = touches[0];
        primaryHeld = true;
    }
}

void Input::StepWheel() {
    if (float notches = std::exchange(wheelNotches, 0); notches != 0) {
        if (!takeWheel || !takeWheel(notches, wheelPosition)) pinchPixelsLeft += notches * kPinchPixelsPerNotch;
    }
    if (!touches.empty()) pinchPixelsLeft = 0;
    if (pinchPixelsLeft == 0) return;
    // One notch of 120 pixels is paid out as 30, 22.5, 20, 20, 20 and 7.5. The cap of half the gap
    // keeps the previous gap at 50 or more, so the fingers never seem to cross.
    float most = std::max(kPinchPixelsPerFrame, std::min(std::abs(pinchPixelsLeft) / 4, kPinchGap / 2));
    float spread = std::clamp(pinchPixelsLeft, -most, most);
    pinchPixelsLeft -= spread;
    touches.push_back({.id = kWheelFingers[0], .position = wheelPosition, .fromWheel = true});
    touches.push_back({.id = kWheelFingers[1],
                       .position = wheelPosition + Vec2(kPinchGap, 0),
                       .delta = {spread, 0},
                       .fromWheel = true});
}

}  // namespace vestiq
