#pragma once

#include "engine/core/log.h"

namespace vestiq {

// The client's running commentary, written only when the configuration asks for it.
// It must never be given a token or a session id.
struct ClientLog {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (enabled) Log::Info(format, std::forward<Args>(args)...);
    }

    bool enabled = false;
};

}  // namespace vestiq
