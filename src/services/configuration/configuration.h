#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"

namespace vestiq {

// What the configuration file says; see docs/configuration.md. With nothing set, the game opens no connection.
struct Configuration {
    std::string gameDataHost;
    std::string partnerHost;
    std::string partnerApiKey;
    std::string remoteConfigUrl;
    std::string analyticsUrl;
    std::vector<std::string> rpcUrls;
    std::string nftContract;
    std::string nftAbi;
    std::string walletBridge;
    std::string walletRegistry;
    std::string urlOpener;
    // When it is not set, the desktop is asked.
    std::optional<std::vector<std::string>> installedApps;
    std::string caFile;
    bool verbose = false;

    // Both throw one line that names what is wrong.
    static Configuration Parse(std::string_view json);
    static Configuration Load(const std::string& path);
};

inline Configuration& GetConfiguration() { return Shared<Configuration>(); }

}  // namespace vestiq
