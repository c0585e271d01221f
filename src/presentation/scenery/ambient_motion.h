#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// Keeps an ornament alive: it turns round, rocks to and fro, and floats up and down.
class Hover : public Component {
public:
    float degreesPerSecond = 0;
    float rockDegrees = 0;
    float lift = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 rest;
};

// Drives its object along x, and back to the start each time it has gone `reach` past its parent.
class Cruise : public Component {
public:
    float speed = 0;
    float reach = 40;

private:
    void OnUpdate() override;
};

}  // namespace vestiq
