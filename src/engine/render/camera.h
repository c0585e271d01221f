#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/listed.h"

namespace vestiq {

// Looks along its object's z axis and fills the screen.
class Camera : public Listed<Camera> {
public:
    // The running camera that was enabled last.
    static Ref<Camera> Main();

    // From the bottom of the screen to the top, in degrees.
    float fieldOfView = 40;
    bool orthographic = false;
    // Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearPlane = 0.5f;
    float farPlane = 300;
    // Worth turning off while the view is dimmed, for it is most of what a frame costs.
    bool smoothEdges = true;
    Color background = kBlack;
    // Shown in place of the background, and with no fog, while the camera looks at somewhere outside the scene.
    std::optional<Color> backdrop;

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    Ray RayThrough(Vec2 screenPoint) const;
    // Pixels in x and y; in z, how far the point lies in front of the camera.
    Vec3 ToScreen(Vec3 worldPoint) const;
};

}  // namespace vestiq
