#pragma once

#include <string_view>

#include "simulation/ports/port.h"

namespace vestiq {

// Sounds by name.
class ISound {
public:
    virtual ~ISound() = default;

    virtual void Play(std::string_view /*name*/) {}
    virtual void Mute() {}
    virtual void Unmute() {}
};

}  // namespace vestiq
