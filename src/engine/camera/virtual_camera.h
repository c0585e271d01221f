#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/listed.h"

namespace vestiq {

// A point of view that the CameraRig can take. This one stays where its object is put.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    // Of those running, the one of highest priority; among equals, the one enabled last.
    static Ref<VirtualCamera> Live();
    bool IsLive() const { return Live().Pointer() == this; }

    int priority = 0;
    // From the bottom of the screen to the top, in degrees.
    float fieldOfView = 40;
    // Real seconds. The rig moves between two cameras in the shorter of their times, so 0 always cuts.
    float blendTime = 0.8f;
    // For a view of somewhere outside the scene: the colour behind it, with no fog.
    std::optional<Color> backdrop;

    // Moves the object to where the camera should be now.
    virtual void TakePosition() {}
};

// Keeps a fixed offset, in world space, from one object and looks at another.
class FollowCamera : public VirtualCamera {
public:
    // Without one of these, the camera keeps its position or its rotation.
    Ref<Object> follow;
    Ref<Object> lookAt;
    Vec3 followOffset;

    void TakePosition() override;
};

// Keeps an object in the middle of the view, so that turning the camera orbits it.
class FramingCamera : public VirtualCamera {
public:
    Ref<Object> follow;
    float cameraDistance = 10;

    void TakePosition() override;
};

}  // namespace vestiq
