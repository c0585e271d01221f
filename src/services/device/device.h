#pragma once

#include <string>

namespace vestiq {

// What the machine that runs the game says about itself, and its other applications.
class IDevice {
public:
    virtual ~IDevice() = default;

    // Empty when the system has none.
    virtual std::string AdvertisingId() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    // By application id or by URL scheme.
    virtual bool IsInstalled(const std::string& application) const = 0;
    // Hands the URL to the application that handles it, without waiting.
    virtual void OpenUrl(const std::string& url) = 0;
};

// The provided device or, when there is none, this desktop.
IDevice& Device();

}  // namespace vestiq
