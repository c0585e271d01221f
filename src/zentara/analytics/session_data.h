#pragma once

#include <cstdint>

namespace vestiq {

// One play session. Each login begins a new one.
struct SessionData {
    SessionData();

    // The back end's time, in Unix milliseconds.
    int64_t sessionStartTime;
    int64_t id;
    bool isPaused = false;
};

}  // namespace vestiq
