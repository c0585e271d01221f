#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/math/bounds.h"
#include "framework/tween/tween.h"
#include "presentation/camera/camera_data_object.h"
#include "simulation/ports/screens.h"

namespace vestiq {

class StoreAppearance;

// Pans the FollowCamera on its object with one finger and zooms it with two.
class CameraController : public Component, public IStoreCamera {
public:
    Record<CameraDataObject> data;
    // What the camera follows.
    Ref<Object> target;
    std::vector<Ref<StoreAppearance>> storeAppearances;

    // Both setters ease, and keep within bounds.
    Vec3 Position() const { return position; }
    void SetPosition(Vec3 value);
    float Zoom() const { return zoom; }
    void SetZoom(float value);

    // Where the target may go at the current zoom.
    Bounds Reach() const;

    void OnSwitchStore(Ref<Object> point, bool interpolate) override;
    void Show() override { GetObject()->SetActive(true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void ReadInput();
    void Pinch();
    void Drag();
    void Frame();
    Routine LockWhileSwitching();

    Ref<FollowCamera> trackingCamera;
    Vec3 position, initialPosition;
    float zoom = 0, initialZoom = 0;
    Tween positionTween, zoomTween;
    bool move = false;
    Vec2 previousPosition;
    bool switchingStore = false;
};

}  // namespace vestiq
