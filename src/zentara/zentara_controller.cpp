/*
 * Brings the partner layer up after login and takes it down again. Initialize makes a root object
 * that outlives scene loads, StartLogin adds the login component to it, and the login event leads
 * to Init, which builds the wallet and the controllers and then announces the start. Pauses and
 * the end are passed on to the controllers that implement ILifecycle. The shared isInitialized
 * flag guards the paths that need the wallet or the controllers.
 */
#include "zentara/zentara_controller.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "zentara/analytics/zentara_analytics_controller.h"
#include "zentara/login/zp_platform_controller.h"
#include "zentara/nft/zentara_calls_controller.h"
#include "zentara/nft/zentara_data_controller.h"
#include "zentara/remote/zentara_cloud_controller.h"
#include "zentara/remote/zentara_remote_controller.h"
#include "zentara/support/zp_logger.h"
#include "zentara/wallet/wallet_connection.h"
#include "zentara/wallet/zentara_wallet_check_controller.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

struct Root {
    Ref<Object> object;
};

}  // namespace

void ZentaraController::Initialize() {
    if (!IsLayerOn() || Shared<Root>().object) return;
    Ref<Object> root = Resources::Instantiate(kResource);
    root->KeepAcrossLoads();
    Shared<Root>().object = root;
}

void ZentaraController::StartLogin() {
    // With no root, as when the layer was off in Initialize, no login is started.
    if (Ref<Object> root = Shared<Root>().object) root->Add<ZPPlatformController>()->Init();
}

void ZentaraController::SubscribeToInit(Ref<const Tracked> owner, const std::function<void()>& action) {
    Once(LayerState().isInitialized, LayerEvents().initialized, owner, action);
}

void ZentaraController::OnCreate() {
    kLayerLog.Log("Waiting to login");
    LayerEvents().tolvarPlatformLoggedIn.Add(this, [this] { Init(); });
}

void ZentaraController::OnUpdate() {
    if (!GetApplication().isDebugBuild) return;
    if (GetInput().KeyWentDown('c')) FakeConnection();
    // The keys below need what Init sets up; FakeConnection comes earlier because it makes this
    // check itself and logs a hint.
    if (!LayerState().isInitialized) return;
    if (GetInput().KeyWentDown('d')) wallet->Disconnected();
    if (GetInput().KeyWentDown('n')) LayerEvents().error.Raise(ErrorReason::Other);
}

void ZentaraController::OnQuit() {
    if (!LayerState().isInitialized) return;
    kLayerLog.Log("Application Quit");
    ForwardQuit();
}

void ZentaraController::OnDestroy() {
    if (!LayerState().isInitialized) return;
    for (const auto& controller : controllers) controller->Dispose();
    ZPPlatformController::Dispose();
    LayerState().isInitialized = false;
}

void ZentaraController::Init() {
    // A repeated login event must not add a second wallet and a second set of controllers.
    if (LayerState().isInitialized) {
        kLayerLog.Log("Zentara Already Initialized, Not Initializing Again");
        return;
    }
    kLayerLog.Log("Logged in, now initializing the ZENTARA");
    wallet = GetObject()->Add<WalletConnection>(walletConnect);
    wallet->Init();
    // Subscribed before the controllers start, so that an event raised during their Init is not
    // missed.
    SubscribeToEvents();
    CreateDependencies();
    for (const auto& controller : controllers) controller->Init();
    wallet->HandleSavedWalletData();
    // Set before the event is raised, so that a handler which calls SubscribeToInit has its action
    // run at once instead of waiting for an event that is already under way.
    LayerState().isInitialized = true;
    LayerEvents().initialized.Raise();
}

void ZentaraController::SubscribeToEvents() {
    LayerEvents().refreshFailed.Add(this, [] { LayerEvents().error.Raise(ErrorReason::Other); });
    LayerEvents().remoteValuesActivated.Add(this, [this] { OnRemoteValuesActivated(); });
    LayerEvents().nftTileSelected.Add(this, [](const NftRecord& record) {
        // Stored first, so that a listener to nftSelected which reads the wallet data finds the
        // new record.
        GetWalletData().SetSelectedNftData(record);
        LayerEvents().nftSelected.Raise(record);
    });
}

void ZentaraController::CreateDependencies() {
    Object& root = *GetObject();
    // This order is also the order of Init, Dispose and the forwarded calls; the view, if there is
    // one, comes last.
    controllers = {root.Add<ZentaraAnalyticsController>(), root.Add<ZentaraCallsController>(),
                   root.Add<ZentaraDataController>(),      root.Add<ZentaraCloudController>(),
                   root.Add<ZentaraRemoteController>(),    root.Add<ZentaraWalletCheckController>()};
    if (viewController) controllers.push_back(viewController);
}

void ZentaraController::OnRemoteValuesActivated() {
    if (ZentaraRemoteController::IsZentaraActive()) return;
    // The controllers hear of the end while the root still stands; destroying it then leads to
    // OnDestroy, which disposes of them.
    ForwardQuit();
    GetObject()->Destroy();
}

void ZentaraController::ForwardPause(bool paused) {
    if (!LayerState().isInitialized) return;
    kLayerLog.Log("Application {}", paused ? "Paused" : "Continued");
    // The wallet hears only of a return, and before the controllers do.
    if (!paused) wallet->OnReturn();
    for (const auto& controller : controllers) {
        if (auto lifecycle = controller.As<ILifecycle>()) lifecycle->OnPause(paused);
    }
}

void ZentaraController::ForwardQuit() {
    for (const auto& controller : controllers) {
        if (auto lifecycle = controller.As<ILifecycle>()) lifecycle->OnLayerQuit();
    }
}

void ZentaraController::FakeConnection() {
    if (!LayerState().isInitialized) {
        kLayerLog.Log("Please wait until initialization completes. Try again in couple of seconds.");
        return;
    }
    GetWalletData().walletAddress = testWalletAddress;
    wallet->Connected(true);
}

}  // namespace vestiq
