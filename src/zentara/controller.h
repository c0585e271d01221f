#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace vestiq {

// A part of the partner layer that the root controller starts at the first login and stops when the layer shuts down.
// Its subscriptions end with it.
class IController : public Component {
public:
    virtual void Init() = 0;
    virtual void Dispose() {}
};

// A controller that the root tells of trips to the background and of the end of play.
class ILifecycle {
public:
    virtual ~ILifecycle() = default;

    virtual void OnPause(bool paused) = 0;
    virtual void OnLayerQuit() {}
};

}  // namespace vestiq
