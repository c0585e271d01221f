/*
 * Converts between world space and pixels of the screen for the main camera. ToScreen and
 * RayThrough go opposite ways through the same view and projection, so a ray through a projected
 * point leads back to it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/screen.h"

namespace vestiq {

Ref<Camera> Camera::Main() { return Running().empty() ? nullptr : Running().back(); }

// The object's scale is left out, so it can't stretch the view.
Mat4 Camera::View() const { return Inverse(Compose(GetObject()->Position(), GetObject()->Rotation())); }

Mat4 Camera::Projection() const {
    float aspect = GetScreen().Aspect();
    if (!orthographic) return glm::perspective(Radians(fieldOfView), aspect, nearPlane, farPlane);
    float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    // Pixels become -1 to 1: on a screen 800 wide, x = 600 gives 0.5.
    Vec2 clip = screenPoint / Vec2(GetScreen().size) * 2.0f - 1.0f;
    Mat4 toWorld = Inverse(ViewProjection());
    Vec4 near = toWorld * Vec4(clip, -1, 1);
    Vec4 far = toWorld * Vec4(clip, 1, 1);
    // The ray starts on the near plane, not at the camera. Taking both ends from the inverse
    // matrix serves perspective and orthographic views alike.
    Vec3 origin = Vec3(near) / near.w;
    return {origin, glm::normalize(Vec3(far) / far.w - origin)};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    Vec4 inView = View() * Vec4(worldPoint, 1);
    Vec4 clip = Projection() * inView;
    Vec2 unit = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    // The depth comes from view space, where its sign still tells front from behind after the
    // division by w.
    return {(unit + 1.0f) * 0.5f * Vec2(GetScreen().size), inView.z};
}

}  // namespace vestiq
