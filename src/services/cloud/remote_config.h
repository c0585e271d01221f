#pragma once

#include <map>
#include <string>

#include "engine/routines/routine.h"

namespace vestiq {

// Flags that the maker can change without a new build.
class IRemoteConfig {
public:
    using Flags = std::map<std::string, bool>;

    struct Value {
        enum class Source { Static, Default, Remote };

        bool isOn = false;
        Source source = Source::Static;
    };

    virtual ~IRemoteConfig() = default;

    // Why the service cannot be used; empty when it can.
    virtual std::string Obstacle() const = 0;
    virtual void SetDefaults(Flags flags) = 0;
    // Always asks the remote side. What it gets counts only once it is activated; a failure changes nothing.
    virtual Task<void> Fetch() = 0;
    virtual void Activate() = 0;
    virtual Value GetValue(const std::string& name) const = 0;
};

}  // namespace vestiq
