#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/object.h"
#include "simulation/ports/port.h"

namespace vestiq {

// The heads-up display.
class IHud {
public:
    virtual ~IHud() = default;

    virtual void WelcomeBack(double /*earned*/, TimeSpan /*away*/) {}
    // A boost was added or started.
    virtual void RefreshBoosts() {}
};

// Loads a location's scene behind a fader. Without one, the load is over at once.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    // `onComplete` may be empty.
    virtual void Load(std::string /*scene*/, std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
};

// The store camera of the loaded location.
class IStoreCamera {
public:
    virtual ~IStoreCamera() = default;

    virtual void OnSwitchStore(Ref<Object> /*point*/, bool /*interpolate*/) {}
    // The map has closed: the camera's object is to be active again.
    virtual void Show() {}
};

// The partner's button at the top of the screen, which makes way for the map and the shop.
class ITopSideWidget {
public:
    virtual ~ITopSideWidget() = default;

    virtual void Open() {}
    virtual void Close() {}
};

}  // namespace vestiq
