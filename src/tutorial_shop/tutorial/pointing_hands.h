#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/object.h"

namespace vestiq {

// The hands over signs and controls bob in points rather than in the world, so that a fingertip stays on what it points
// at, however near the camera is.

// Keeps a hand over one button of a sign in the world, whose place in the sign depends on the length of its texts.
// The hand is the child of the arrow's canvas, and its fingertip stays within the button all through its bob.
class HandOverButton : public Component {
public:
    Ref<Object> button;

private:
    void OnLateUpdate() override;
};

// A hand on a lesson's screen that points down at a control of the interface, wherever that is laid out. It shows only
// while it has a control to point at.
class HandOverControl : public Component {
public:
    // The icon, a child of this element.
    Ref<Object> hand;
    Ref<Object> target;
    // Where in the control the fingertip goes, from its bottom left.
    Vec2 along{0.5f, 0.5f};

    void PointAt(Ref<Object> control, Vec2 where = {0.5f, 0.5f});

private:
    void OnLateUpdate() override;
};

}  // namespace vestiq
