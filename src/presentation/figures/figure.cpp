/*
 * Turns the distance an object moves between frames into a walking pose. OnLateUpdate measures the
 * speed, eases four weights towards their targets and advances a single phase, and Pose blends
 * body, arms and legs from these. Out of the camera's reach only the posing is skipped, so a
 * figure is in mid-stride when it comes into view.
 */
#include "presentation/figures/figure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"

namespace vestiq {
namespace {

constexpr float kFullStrideSpeed = 1.5f;
// Radians a second.
constexpr float kRestingPace = 2.5f;
constexpr float kPacePerSpeed = 3.2f;
constexpr float kFastestPace = 20;
constexpr float kWorkingPace = 9;
constexpr float kEaseRate = 12;

// What the camera saw in the last frame. There is no need to pose those who are well outside it.
class Sightline {
public:
    bool Takes(Vec3 position) {
        constexpr float kMargin = 8;
        // The first figure to ask in a frame fetches the matrix and the rest reuse it. Without a
        // main camera the last one stays.
        if (std::exchange(frame, Time::Frame()) != Time::Frame() && Camera::Main())
            view = Camera::Main()->ViewProjection();
        return Bounds::Around(position, Vec3(kMargin)).MayShowIn(view);
    }

private:
    uint64_t frame = 0;
    Mat4 view;
};

Quat Pitch(float degrees) { return {std::cos(Radians(degrees / 2)), std::sin(Radians(degrees / 2)), 0, 0}; }

}  // namespace

void Figure::Carry(const SharedMesh& mesh) {
    if (mesh) load->SetMesh(mesh);
    // OnLateUpdate reads this flag to tell whether the arms should reach forward.
    load->SetEnabled(mesh != nullptr);
}

void Figure::OnStart() { lastPosition = GetObject()->Position(); }

void Figure::OnLateUpdate() {
    float seconds = Time::Delta();
    // A frame without time would divide by zero below. lastPosition is left alone, so movement
    // meanwhile counts in the next frame.
    if (seconds <= 0) return;
    Vec3 position = GetObject()->Position();
    float speed = glm::distance(std::exchange(lastPosition, position), position) / seconds;
    // Makes the easing independent of the frame rate: a frame of 1/60 second closes about 18% of
    // the gap.
    float ease = 1 - std::exp(-kEaseRate * seconds);
    grown = Lerp(grown, shown ? 1.0f : 0.01f, ease);
    striding = Lerp(striding, std::min(speed / kFullStrideSpeed, 1.0f), ease);
    reaching = Lerp(reaching, busy || load->Enabled() ? 1.0f : 0.0f, ease);
    working = Lerp(working, busy ? 1.0f : 0.0f, ease);
    // At speed 1.5 with idle hands this is 2.5 + 4.8 = 7.3 radians a second.
    float pace = std::min(kRestingPace + speed * kPacePerSpeed + working * kWorkingPace, kFastestPace);
    phase = std::fmod(phase + pace * seconds, 2 * kPi);
    if (Shared<Sightline>().Takes(position)) Pose();
}

void Figure::Pose() {
    float swing = std::sin(phase);
    float breath = swing * 0.012f * (1 - striding);
    body->GetObject()->SetLocalPosition(kUp * std::abs(std::cos(phase)) * 0.07f * striding);
    body->GetObject()->SetLocalScale(Vec3(1, 1 + breath, 1) * grown);
    for (int side : {0, 1}) {
        // The two sides swing in opposition, and each arm swings against the leg on its side.
        float own = side == 0 ? swing : -swing;
        legs[side]->GetObject()->SetLocalRotation(Pitch(own * 42 * striding));
        // Fully reaching arms are held at -72 degrees, and work swings them between -92 and -52.
        arms[side]->GetObject()->SetLocalRotation(Pitch(Lerp(-own * 48 * striding, own * 20 * working - 72, reaching)));
    }
}

}  // namespace vestiq
