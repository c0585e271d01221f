/*
 * Registers a default for the layer's flag, waits for the cloud controller, then fetches and
 * activates the remote values in a routine. Its end is published as a state flag and two events.
 * IsZentaraActive reads the flag through the cloud controller's configuration.
 */
#include "zentara/remote/zentara_remote_controller.h"

#include "platform_client/tolvar_platform_utils.h"
#include "services/cloud/remote_config.h"
#include "zentara/remote/zentara_cloud_controller.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

constexpr char kActiveKey[] = "zentaraActive";

}  // namespace

void ZentaraRemoteController::Init() {
    // The default comes before the subscription, so the key has a value before any fetch starts.
    ZentaraCloudController::RemoteConfig().SetDefaults({{kActiveKey, true}});
    ZentaraCloudController::SubscribeToInit(this, [this] { StartRoutine(ActivateRemoteValues()); });
}

void ZentaraRemoteController::Dispose() {
    LayerState().remoteInitialized = false;
    LayerState().isDisposed = true;
}

void ZentaraRemoteController::SubscribeToInit(Ref<const Tracked> owner, const std::function<void()>& action) {
    Once(LayerState().remoteInitialized, LayerEvents().remoteInitialized, owner, action);
}

bool ZentaraRemoteController::IsZentaraActive() {
    auto [isOn, source] = ZentaraCloudController::RemoteConfig().GetValue(kActiveKey);
    // The source only chooses the log text; the value is returned either way.
    bool fetched = source == IRemoteConfig::Value::Source::Remote;
    kLayerLog.Log("{} {} Value:{}", kActiveKey,
                  fetched ? "Fetched From Remote With" : "Couldn't Fetched From Remote, Using Default",
                  TolvarPlatformUtils::ToText(isOn));
    return isOn;
}

// The first wait lets the root finish starting the layer before the flag can end it.
Routine ZentaraRemoteController::ActivateRemoteValues() {
    co_await NextFrame();
    kLayerLog.Log("The remote defaults are set, fetching");
    // The outcome of the fetch is not looked at here. What follows marks the end of the attempt,
    // and IsZentaraActive tells from the source whether a remote value arrived.
    co_await ZentaraCloudController::RemoteConfig().Fetch();
    kLayerLog.Log("Fetching has finished, activating");
    ZentaraCloudController::RemoteConfig().Activate();
    kLayerLog.Log("The remote configuration is ready");
    // The state is set first, so handlers of both events see it as initialized.
    LayerState().remoteInitialized = true;
    LayerEvents().remoteInitialized.Raise();
    LayerEvents().remoteValuesActivated.Raise();
}

}  // namespace vestiq
