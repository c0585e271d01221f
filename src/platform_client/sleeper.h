#pragma once

#include <chrono>
#include <stop_token>

namespace vestiq {

// How the client's threads wait. Tests put a faster one in its place.
class Sleeper {
public:
    virtual ~Sleeper() = default;

    // Ends early, with false, when a stop is requested.
    virtual bool Sleep(std::chrono::milliseconds duration, const std::stop_token& stop);
};

}  // namespace vestiq
