/*
 * Reads the camera's tuning by member name and refuses figures that its formulas cannot take.
 */
#include "presentation/camera/camera_data_object.h"

namespace vestiq {

void CameraDataObject::Members(const JsonArchive& json) {
    json.Member("offsetY", offsetY);
    json.Member("offsetZ", offsetZ);
    json.Member("xMin", xMin);
    json.Member("xMax", xMax);
    json.Member("zMin", zMin);
    json.Member("zMax", zMax);
    json.Member("controlsMin", controlsMin);
    json.Member("controlsMax", controlsMax);
    json.Member("zoomSpeed", zoomSpeed);
    json.Member("zoomDamp", zoomDamp);
    json.Member("minZoomChange", minZoomChange);
    json.Member("positionDamp", positionDamp);
    json.Member("fov", fov);
}

void CameraDataObject::Check() const {
    // The controller divides by the difference of the two heights to find its starting zoom.
    Require(offsetY.x != offsetY.y, "offsetY must change with the zoom");
    // The projection uses the tangent of half the angle, which is zero at 0 and has no value at
    // 180.
    Require(fov.x > 0 && fov.y > 0 && fov.x < 180 && fov.y < 180, "fov must lie between 0 and 180");
}

}  // namespace vestiq
