#pragma once

#include <string>

#include "simulation/ports/port.h"

namespace vestiq {

// Local notifications for what ends while the player is away.
class IAnnouncements {
public:
    virtual ~IAnnouncements() = default;

    // Replaces the announcement of the same key. The seconds are game time from now.
    virtual void Add(const std::string& /*category*/, const std::string& /*key*/, const std::string& /*message*/,
                     double /*seconds*/) {}
    virtual void Remove(const std::string& /*key*/) {}
};

}  // namespace vestiq
