/*
 * Walks an agent along its path and sets its object where the crowd leaves it. In each frame Crowd
 * calls Walk, which moves `onPath`, then changes `aside`, then calls Place, which puts the object
 * at the sum of the two. Place records the position in `placed`; when the object is later found
 * elsewhere, NoticeBeingMoved drops the path and starts from there.
 */
#include "engine/navigation/navigation_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/crowd.h"

namespace vestiq {
namespace {

constexpr float kCloseEnough = 1e-3f;
constexpr float kTurnRate = 12;
// An agent leaves its lane over this distance, and is on its path for the last stretch of a walk.
constexpr float kMergingDistance = 3;

}  // namespace

void NavigationAgent::SetDestination(Vec3 point, std::optional<Vec3> facing) {
    NoticeBeingMoved();
    finalFacing = facing;
    // Asking again for the same point costs no search, but the new facing above still counts.
    if (goal == point) return;
    if (!surface) surface = NavigationSurface::Near(onPath);
    if (!surface) return;
    goal = point;
    path = surface->Ground().FindPath(onPath, point);
    if (RemainingDistance() < kCloseEnough) path.clear();
}

float NavigationAgent::RemainingDistance() const {
    float length = 0;
    for (Vec3 from = onPath; Vec3 corner : path) length += glm::distance(std::exchange(from, corner), corner);
    return length;
}

void NavigationAgent::Warp(Vec3 point) {
    GetObject()->SetPosition(point);
    // Forgetting the last position makes the next call see a move even if the point is where the
    // object already was.
    placed.reset();
    NoticeBeingMoved();
}

void NavigationAgent::OnCreate() {
    Shared<Crowd>();
    NoticeBeingMoved();
}

void NavigationAgent::NoticeBeingMoved() {
    if (placed == GetObject()->LocalPosition()) return;
    placed = GetObject()->LocalPosition();
    onPath = GetObject()->Position();
    aside = heading = {};
    path.clear();
    goal.reset();
    surface = nullptr;
}

void NavigationAgent::Walk(float seconds) {
    NoticeBeingMoved();
    // One stride may pass several corners: of a stride of 0.2, a corner 0.05 ahead leaves 0.15 for
    // the next stretch.
    for (float stride = speed * seconds; IsWalking() && stride > 0;) {
        Vec3 ahead = path.front() - onPath;
        float distance = glm::length(ahead);
        if (distance > kCloseEnough) heading = ahead / distance;
        if (distance > stride + kCloseEnough) {
            onPath += ahead * (stride / distance);
            break;
        }
        onPath = path.front();
        path.erase(path.begin());
        stride -= distance;
    }
    if (path.empty() && finalFacing) heading = *finalFacing;
}

// Where it would like to be, from its path.
Vec3 NavigationAgent::Lane() const {
    if (!IsWalking()) return {};
    // The full offset holds from 4.5 units before the end, half of it is left at 3, and none from
    // 1.5 on.
    return glm::cross(kUp, heading) * keepRight * std::clamp(RemainingDistance() / kMergingDistance - 0.5f, 0.0f, 1.0f);
}

void NavigationAgent::Place(float seconds) {
    if (!surface || glm::length(aside) < kCloseEnough) aside = {};
    if (aside != Vec3()) aside = surface->Ground().Slide(onPath, onPath + aside) - onPath;
    Ref<Object> self = GetObject();
    if (IsWalking() || glm::distance(self->Position(), onPath + aside) > kCloseEnough / 2)
        self->SetPosition(onPath + aside);
    // Read back rather than computed, as NoticeBeingMoved compares exactly and conversion to local
    // space may round.
    placed = self->LocalPosition();
    Quat rotation = self->Rotation();
    if (heading == Vec3() || glm::distance(rotation * kForward, heading) < kCloseEnough) return;
    // The exponential makes the turn independent of the frame rate; at 60 frames a second each
    // covers about 18% of what is left.
    self->SetRotation(Blend(rotation, LookRotation(heading), 1 - std::exp(-kTurnRate * seconds)));
}

}  // namespace vestiq
