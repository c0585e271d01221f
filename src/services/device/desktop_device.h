#pragma once

#include "services/device/device.h"

namespace vestiq {

// A Linux desktop. The configuration can name the URL opener and the installed applications.
class DesktopDevice : public IDevice {
public:
    // A desktop has none, and the game does not make up a way to follow the player.
    std::string AdvertisingId() const override { return ""; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    bool IsNetworkReachable() const override;

    bool IsInstalled(const std::string& application) const override;
    void OpenUrl(const std::string& url) override;
};

}  // namespace vestiq
