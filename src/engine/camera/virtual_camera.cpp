/*
 * Chooses the live camera and places those that follow an object.
 */
#include "engine/camera/virtual_camera.h"

namespace vestiq {

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> live;
    for (const auto& camera : Running()) {
        // With >= a later camera in the list wins a tie.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void FollowCamera::TakePosition() {
    Ref<Object> self = GetObject();
    // Moves first, because the rotation below is worked out from the new position.
    if (follow) self->SetPosition(follow->Position() + followOffset);
    if (lookAt) self->SetRotation(LookRotation(lookAt->Position() - self->Position()));
}

void FramingCamera::TakePosition() {
    if (follow) GetObject()->SetPosition(follow->Position() - GetObject()->Rotation() * kForward * cameraDistance);
}

}  // namespace vestiq
