/*
 * Runs at the world's camera stage: it lets the running virtual cameras move, switches if another
 * is live, then shows a view between the old one and the live camera's. With no virtual camera
 * running, the last view stays.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace vestiq {

void CameraRig::OnCreate() {
    GetWorld().On(World::Stage::Cameras).Add(this, [this] { Follow(); });
}

void CameraRig::Follow() {
    Ref<VirtualCamera> next = VirtualCamera::Live();
    if (!IsRunning() || !next) return;
    for (const auto& camera : VirtualCamera::Running()) camera->TakePosition();
    if (next != live) SwitchTo(next);
    blended += Time::RealDelta();
    Show(Towards(*live));
}

void CameraRig::SwitchTo(Ref<VirtualCamera> next) {
    // The very first camera has nothing to blend from, so it cuts.
    blendTime = live ? std::min(live->blendTime, next->blendTime) : 0;
    blended = 0;
    // Starts from what is on screen, not from the old camera, so a switch in mid-blend does not
    // jump.
    blendStart = shown;
    live = next;
}

CameraRig::View CameraRig::Towards(const VirtualCamera& target) const {
    View end{target.GetObject()->Position(), target.GetObject()->Rotation(), target.fieldOfView};
    if (!IsBlending()) return end;
    float t = glm::smoothstep(0.0f, blendTime, blended);
    return {Lerp(blendStart.position, end.position, t), Blend(blendStart.rotation, end.rotation, t),
            Lerp(blendStart.fieldOfView, end.fieldOfView, t)};
}

void CameraRig::Show(const View& view) {
    shown = view;
    GetObject()->SetPosition(view.position);
    GetObject()->SetRotation(view.rotation);
    // An aspect of 0.45 against 0.5625 stretches by 1.25. The tangent is scaled, not the angle, so
    // 40 degrees become about 48.9.
    float stretch = std::max(1.0f, narrowestAspect / GetScreen().Aspect());
    Ref<Camera> camera = Get<Camera>();
    camera->fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(view.fieldOfView / 2)) * stretch));
    camera->backdrop = live->backdrop;
}

}  // namespace vestiq
