/*
 * Turns touches and store switches into a position and a zoom, which ease to their goals and are
 * then applied to the follow camera and its target. While the camera is live, each update first
 * reads the input, unless something blocks it, and then frames the view. A store switch stops the
 * running eases before it glides or jumps.
 */
#include "presentation/camera/camera_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "presentation/store/store_appearance.h"
#include "simulation/business.h"
#include "simulation/restriction.h"
#include "simulation/store/store.h"

namespace vestiq {

// Around the camera point of each open store of the location, so that a store that is still locked is never in the
// way, and across the street between two open ones, where the player goes from one to the other.
Bounds CameraController::Reach() const {
    Bounds reach;
    auto around = [&](Vec3 point) {
        // The limits are offsets from the point: with an xMin of -4 at zoom 0 and -2 at zoom 1, a
        // store at x 10 reaches down to x 7 at zoom 0.5.
        reach.Include(point + Vec3(AtZoom(data->xMin, zoom), 0, AtZoom(data->zMin, zoom)));
        reach.Include(point + Vec3(AtZoom(data->xMax, zoom), 0, AtZoom(data->zMax, zoom)));
    };
    for (const auto& view : storeAppearances) {
        if (view && view->GetStore() && view->GetStore()->Unlocked()) around(view->initialCameraPosition->Position());
    }
    // With no open store there would be no box to clamp to, so the starting place stands in.
    if (reach.IsEmpty()) around(initialPosition);
    return reach;
}

void CameraController::SetPosition(Vec3 value) {
    Bounds reach = Reach();
    Vec3 to = glm::clamp(value, reach.min, reach.max);
    to.y = position.y;
    // Frame passes the current position in with each update. Within bounds it comes back unchanged
    // and ends here, which keeps a running glide from being stopped.
    if (to == position) return;
    positionTween.Stop();
    // The end is set exactly, since a rounding error could leave it just out of bounds and start
    // another ease.
    auto glide = [this, from = position, to](float t) { position = t < 1 ? Lerp(from, to, t) : to; };
    positionTween = Tween(0, 1, data->positionDamp).QuadOut().OnUpdate(glide).Start(this);
}

void CameraController::SetZoom(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == zoom || std::abs(value - zoom) < data->minZoomChange) return;
    zoomTween.Stop();
    zoomTween = Tween(zoom, value, data->zoomDamp).QuadOut().OnUpdate([this](float v) { zoom = v; }).Start(this);
}

void CameraController::OnSwitchStore(Ref<Object> point, bool interpolate) {
    positionTween.Stop();
    zoomTween.Stop();
    if (interpolate) {
        StartRoutine(LockWhileSwitching());
        SetPosition(point->Position());
        SetZoom(initialZoom);
    } else {
        position = point->Position();
        zoom = initialZoom;
        Frame();
    }
}

void CameraController::OnCreate() {
    Services::Bind<IStoreCamera>(this);
    trackingCamera = Get<FollowCamera>();
    initialPosition = position = target->Position();
    // AtZoom solved for the zoom: with heights from 10 to 30 and the camera at 15, it is (15 - 10)
    // / (30 - 10) = 0.25.
    initialZoom = zoom = (trackingCamera->followOffset.y - data->offsetY.x) / (data->offsetY.y - data->offsetY.x);
}

void CameraController::OnEnable() {
    // Neither a drag nor a lock carries over from before the object was turned off.
    switchingStore = move = false;
    auto current = std::ranges::find(storeAppearances, Singleton::Get<Business>()->CurrentStore(),
                                     [](const auto& view) { return view->GetStore(); });
    if (current != storeAppearances.end()) OnSwitchStore((*current)->initialCameraPosition, false);
}

void CameraController::OnUpdate() {
    bool steerable =
        trackingCamera->IsLive() && !switchingStore && !Restriction::Get(Restriction::FullScreenUI, Restriction::None);
    if (steerable) {
        ReadInput();
    } else {
        // A finger that stays down through the block has to be lifted and set down again before it
        // drags.
        move = false;
    }
    if (trackingCamera->IsLive()) Frame();
}

void CameraController::ReadInput() {
    const Input& input = GetInput();
    if (input.TouchCount() == 2) {
        Pinch();
    } else if (input.PointerWentDown() && input.TouchCount() == 1) {
        move = true;
        previousPosition = input.PointerPosition();
        positionTween.Stop();
    } else if (!input.PointerIsHeld()) {
        move = false;
    } else if (move) {
        Drag();
    }
}

void CameraController::Pinch() {
    SetZoom(zoom - GetInput().PinchSpread() * data->zoomSpeed);
    // The finger left over from a pinch must not go on as a drag, as previousPosition is out of
    // date and the view would jump.
    move = false;
}

// The finger's way is measured in points, so that the store keeps up with it in a window of any size.
void CameraController::Drag() {
    Vec2 pointer = GetInput().PointerPosition();
    Vec2 delta = (pointer - std::exchange(previousPosition, pointer)) / Canvas::ScreenDensity();
    Vec2 step = delta * Lerp(data->controlsMin, data->controlsMax, zoom);
    SetPosition(position + Vec3(step.x, 0, step.y));
}

void CameraController::Frame() {
    trackingCamera->followOffset.y = AtZoom(data->offsetY, zoom);
    trackingCamera->followOffset.z = AtZoom(data->offsetZ, zoom);
    trackingCamera->fieldOfView = AtZoom(data->fov, zoom);
    // The reach depends on the zoom, so a zoom that narrows it can leave the position outside.
    // This eases it back in.
    SetPosition(position);
    target->SetPosition(position);
}

Routine CameraController::LockWhileSwitching() {
    switchingStore = true;
    // As long as the position's ease takes, so that a touch cannot stop the glide halfway.
    co_await Seconds(data->positionDamp);
    switchingStore = false;
}

}  // namespace vestiq
