/*
 * Finds what a ray or a point of the screen hits, and lists the colliders that can be tapped. For
 * that list each running collider is projected to a rectangle on the screen, and points in it are
 * tried with the same ColliderAt that delivers real presses. Without a main camera nothing is hit
 * and the list is empty.
 */
#include "engine/physics/raycast.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace vestiq {
namespace {

// Empty when any of it is behind the camera.
Rect ScreenRect(const Collider& collider, const Camera& camera) {
    Bounds seen;
    for (Vec3 corner : collider.box.Corners()) seen.Include(camera.ToScreen(collider.GetObject()->ToWorld(corner)));
    // The smallest z is the depth of the nearest corner. One corner at or behind the camera rules
    // out the whole box, since its projected x and y would not bound what is seen.
    if (seen.min.z <= 0) return {};
    return Rect{Vec2(seen.min), Vec2(seen.max)}.Intersection({{}, Vec2(GetScreen().size)});
}

std::optional<Vec2> FreePoint(Ref<Collider> collider, const Rect& rect) {
    // Fractions of the rectangle, tried row by row from the centre. From x = 200 with a width of
    // 100 they give 250, 235, 265, 220, 280, 205 and 295. A collider that is wholly covered costs
    // 49 raycasts.
    constexpr float kMiddleOutwards[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
    for (float y : kMiddleOutwards) {
        for (float x : kMiddleOutwards) {
            Vec2 point = glm::round(rect.min + rect.Extent() * Vec2(x, y));
            if (ColliderAt(point) == collider && !GetInput().IsOverInterface(point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Ref<Collider> Raycast(const Ray& ray) {
    Ref<Collider> first;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& collider : Collider::Running()) {
        auto distance = collider->Hit(ray);
        // At equal distances the collider that comes earlier in the running list is kept.
        if (!distance || *distance >= nearest) continue;
        nearest = *distance;
        first = collider;
    }
    return first;
}

Ref<Collider> ColliderAt(Vec2 screenPoint) {
    Ref<Camera> camera = Camera::Main();
    return camera ? Raycast(camera->RayThrough(screenPoint)) : nullptr;
}

std::vector<ReachableCollider> ReachableColliders() {
    std::vector<ReachableCollider> reachable;
    Ref<Camera> camera = Camera::Main();
    if (!camera) return reachable;
    for (const auto& collider : Collider::Running()) {
        Rect rect = ScreenRect(*collider, *camera);
        if (rect.IsEmpty()) continue;
        if (auto at = FreePoint(collider, rect)) reachable.push_back({collider->GetObject(), rect, *at});
    }
    return reachable;
}

}  // namespace vestiq
