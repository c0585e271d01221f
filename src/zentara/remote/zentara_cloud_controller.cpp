/*
 * Turns the obstacle report of the remote configuration into one state flag and one event for the
 * rest of the layer. An obstacle leaves both untouched, so Init then ends after its log line.
 * SubscribeToInit hands the same flag and event to Once.
 */
#include "zentara/remote/zentara_cloud_controller.h"

#include "engine/core/services.h"
#include "services/cloud/http_remote_config.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

constexpr ZPLogger kLog("ZentaraCloudController");

}  // namespace

void ZentaraCloudController::Init() {
    if (std::string obstacle = RemoteConfig().Obstacle(); !obstacle.empty()) {
        kLog.LogError("The cloud services are not available: {}", obstacle);
        return;
    }
    kLog.Log("The cloud services are initialized");
    // Set before the raise, so a handler that reads the state finds it already true.
    LayerState().cloudInitialized = true;
    LayerEvents().cloudInitialized.Raise();
}

void ZentaraCloudController::Dispose() { LayerState().cloudInitialized = false; }

void ZentaraCloudController::SubscribeToInit(Ref<const Tracked> owner, const std::function<void()>& action) {
    Once(LayerState().cloudInitialized, LayerEvents().cloudInitialized, owner, action);
}

IRemoteConfig& ZentaraCloudController::RemoteConfig() { return Services::GetOr<IRemoteConfig, HttpRemoteConfig>(); }

}  // namespace vestiq
