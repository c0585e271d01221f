#pragma once

#include "engine/camera/virtual_camera.h"
#include "framework/tween/tween.h"
#include "presentation/map/map_camera_data_object.h"

namespace vestiq {

// Turns the FramingCamera on its object round the globe with one finger, and zooms it with two.
class MapCamera : public Component {
public:
    Record<MapCameraDataObject> data;

    // The zoom, from 0 to 1. Setting it eases.
    float Distance() const { return distance; }
    void SetDistance(float value);
    // Eases on by so many degrees about the camera's own axes.
    void Rotate(float x, float y, float z);
    // Eases round until it looks down the marker's up axis.
    void Focus(Ref<Object> marker);

private:
    void OnStart() override;
    void OnUpdate() override;
    void ReadInput();
    void Turn(float seconds, std::function<Quat(float)> rotationAt);

    Ref<FramingCamera> framing;
    float distance = 0;
    bool rotate = false;
    Vec2 previousPosition;
    Tween zoomTween, turnTween;
};

}  // namespace vestiq
