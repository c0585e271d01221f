#pragma once

#include "engine/scene/object.h"

// Small movements that bring panels to life. They run in real time, so a paused game still has them.
namespace vestiq {

// Springs its object to full size each time it is shown.
class PopIn : public Component {
public:
    explicit PopIn(float from = 0.8f) : from(from) {}

private:
    void OnEnable() override;

    float from;
};

// Fades its object's CanvasGroup in each time it is shown.
class FadeIn : public Component {
    void OnEnable() override;
};

// Turns its object clockwise.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : speed(degreesPerSecond) {}

private:
    void OnUpdate() override;

    float speed;
};

}  // namespace vestiq
