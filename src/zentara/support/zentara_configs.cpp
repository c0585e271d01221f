/*
 * Loads the layer's JSON assets once, at construction, and answers from them which key and build
 * number apply. The general configuration can put its own key and verbosity in front. The
 * installation time is kept in the settings instead, written by the first call that finds none.
 */
#include "zentara/support/zentara_configs.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "platform_client/tolvar_platform_client.h"
#include "services/configuration/configuration.h"
#include "services/settings/settings.h"
#include "zentara/support/extentions.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {
namespace {

constexpr char kInstallTimeKey[] = "zp_install_time";

nlohmann::json Load(const std::string& resource) {
    return nlohmann::json::parse(ReadAsset("partner/" + resource + ".json"));
}

ZPBaseConfig LoadBaseConfig() {
    auto asset = Load("BaseConfig/BaseConfig");
    // Either source can turn verbose logging on; neither can turn off what the other has set.
    return {asset.value("BuildNumber", ""), asset.value("VerboseLogs", false) || GetConfiguration().verbose};
}

ZPAppConfig LoadAppConfig(const std::string& resource) {
    const std::string& configured = GetConfiguration().partnerApiKey;
    // A configured key serves both platforms, and the asset is then not read.
    return {configured.empty() ? Load(resource).value("ZPApiKey", "") : configured};
}

}  // namespace

// Nothing called from here may log through ZPLogger, which takes its verbosity from this very
// object.
ZentaraConfigs::ZentaraConfigs()
    : baseConfig(LoadBaseConfig()),
      iosAppConfig(LoadAppConfig("AppConfigs/IosConfig")),
      androidAppConfig(LoadAppConfig("AppConfigs/AndroidConfig")) {}

const ZPAppConfig& ZentaraConfigs::GetCurrentConfig() const {
    // Any platform other than Android gets the iOS entry.
    return GetApplication().platform == Application::Platform::Android ? androidAppConfig : iosAppConfig;
}

int ZentaraConfigs::GetBuildVersionCode() const {
    std::string digits = baseConfig.buildNumber;
    // "1.2.3" becomes "123" and so 123; an empty build number fails to parse and gives 0.
    std::erase(digits, '.');
    auto code = Extentions::Parse<int>(digits);
    if (!code) kLayerLog.Log("Could not parse build number");
    return code.value_or(0);
}

int64_t ZentaraConfigs::GetInstallationTime() {
    if (!Settings().Has(kInstallTimeKey)) {
        int64_t now = GetPlatformClient().ServerMilliseconds();
        Settings().SetString(kInstallTimeKey, std::to_string(now));
        kLayerLog.Log("Installation time is set to: {}", Extentions::ToDateText(now));
    }
    std::string stored = Settings().GetString(kInstallTimeKey);
    auto time = Extentions::Parse<int64_t>(stored);
    if (!time)
        kLayerLog.LogError("\"{}\" can not be parsed. Current string: {}. Exception: not a number", kInstallTimeKey,
                           stored);
    // The unreadable text stays stored, so later calls return -1 as well.
    return time.value_or(-1);
}

}  // namespace vestiq
