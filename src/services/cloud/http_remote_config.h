#pragma once

#include "services/cloud/remote_config.h"

namespace vestiq {

// Flags read from the JSON object at a URL. Without a URL the defaults hold.
class HttpRemoteConfig final : public IRemoteConfig {
public:
    explicit HttpRemoteConfig(std::string url = "") : url(std::move(url)) {}

    std::string Obstacle() const override { return url.empty() ? "remoteConfigUrl is not set" : ""; }
    void SetDefaults(Flags flags) override { defaults = std::move(flags); }
    Task<void> Fetch() override;
    void Activate() override { active = fetched; }
    Value GetValue(const std::string& name) const override;

private:
    std::string url;
    Flags defaults, fetched, active;
};

}  // namespace vestiq
