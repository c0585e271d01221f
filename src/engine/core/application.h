#pragma once

#include <string>

#include "engine/core/shared.h"

namespace vestiq {

// Facts about this build. They can be changed, so that a test can be another one.
struct Application {
    enum class Platform { Android, Ios };

    Application();

    std::string name = "Vestiq";
    std::string identifier = "com.quillabyworks.vestiq";
    std::string version;
    // The kind of phone that the window stands in for.
    Platform platform = Platform::Android;
    bool isDebugBuild;
};

inline Application& GetApplication() { return Shared<Application>(); }

}  // namespace vestiq
