#pragma once

#include <cstdint>
#include <string>

#include "engine/core/shared.h"

namespace vestiq {

struct ZPBaseConfig {
    std::string buildNumber;
    bool verboseLogs = false;
};

struct ZPAppConfig {
    std::string zpApiKey;
};

// The layer's configuration assets, with what the configuration file says in front of them.
struct ZentaraConfigs {
    ZentaraConfigs();

    const ZPAppConfig& GetCurrentConfig() const;
    // The build number without its points; 0 when that is no number.
    int GetBuildVersionCode() const;
    // In Unix milliseconds: the time of the first call on this device, or -1 when what is stored is no number.
    static int64_t GetInstallationTime();

    ZPBaseConfig baseConfig;
    ZPAppConfig iosAppConfig;
    ZPAppConfig androidAppConfig;
};

inline ZentaraConfigs& GetZentaraConfigs() { return Shared<ZentaraConfigs>(); }

}  // namespace vestiq
