#pragma once

#include <memory>

#include "presentation/loading/scene_link.h"

namespace vestiq {

struct LocationView;

// Each lesson has a SceneLink of its own, since they all call their things by the same names.
std::shared_ptr<SceneLink> LessonLink(const std::string& lesson);

// Adds the lessons' arrows and cameras to the location in which they are taught, and links what they point at.
void LinkLessons(const LocationView& location);

// The least and the greatest position of the store camera from which it counts as being at the entrance.
std::pair<Vec3, Vec3> CameraBoxOfEntrance();

}  // namespace vestiq
