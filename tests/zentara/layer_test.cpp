/*
 * Builds the surroundings in which the partner layer is tested. The fixture provides its services
 * and registers Root as the controller's resource in its constructor, so all of them are in place
 * before Launch initialises the controller and starts the login. The waiting helpers then return
 * once the layer's state or the sandbox shows the expected progress.
 */
#include "zentara/layer_test.h"

#include "engine/core/services.h"
#include "services/cloud/http_analytics.h"
#include "services/cloud/http_remote_config.h"
#include "services/configuration/configuration.h"
#include "support/hasty_sleeper.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/wallet/wallet_connect.h"
#include "zentara/zentara_controller.h"

namespace vestiq {
namespace {

// The value is set before the future is handed out, so a caller's get() returns without waiting.
template <class T>
std::future<T> Ready(T value) {
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

// Reads the bridge address when it is called, so a test can still change the configuration before
// that.
Ref<Object> Adapter(Ref<Object> parent) {
    auto adapter = Object::Create("adapter", parent)->Add<WalletConnect>();
    adapter->defaultWallet = WalletConnect::Wallets::MetaMask;
    adapter->customBridgeUrl = GetConfiguration().walletBridge;
    adapter->chainId = kPolygonChainId;
    return adapter->GetObject();
}

Ref<Object> Root(Ref<Object> parent) {
    auto root = Object::Create("root", parent);
    root->Add<MainThreadDispatcher>();
    auto controller = root->Add<ZentaraController>();
    // Hands over the function, not an adapter; the controller decides when to build one.
    controller->walletConnect = Adapter;
    controller->testWalletAddress = "0xtest";
    return root;
}

}  // namespace

std::future<std::optional<std::string>> FakeSecrets::Read(std::string name) {
    // Looks before it uses operator[], which would add an empty entry for a missing name.
    return Ready(values.contains(name) ? std::optional(values[name]) : std::nullopt);
}

std::future<bool> FakeSecrets::Store(std::string name, std::string value) {
    values[name] = value;
    // The value is kept even when lasting is false; only the answer tells the caller not to rely
    // on it.
    return Ready(lasting);
}

std::future<void> FakeSecrets::Delete(std::string name) {
    values.erase(name);
    return std::async([] {});
}

LayerTest::LayerTest(const std::vector<std::string>& services) : NetworkTest(services) {
    Configuration& configuration = GetConfiguration();
    configuration.verbose = true;
    // Fills in a default only if no list is set yet.
    if (!configuration.installedApps) configuration.installedApps = {"io.metamask"};
    Services::Provide<Sleeper>(std::make_shared<HastySleeper>());
    Services::Provide<ISecrets>(secrets);
    Services::Provide<IRemoteConfig>(std::make_shared<HttpRemoteConfig>(configuration.remoteConfigUrl));
    // Shares the IHttp service at this moment, so one must have been provided already.
    Services::Provide<IGeneralAnalytics>(
        std::make_shared<HttpAnalytics>(configuration.analyticsUrl, Services::Share<IHttp>()));
    Resources::Register(ZentaraController::kResource, Root);
}

void LayerTest::Launch() {
    ZentaraController::Initialize();
    ZentaraController::StartLogin();
}

void LayerTest::LaunchAndLogIn() {
    Launch();
    Await([] { return LayerState().isInitialized; });
}

// Returns everything received by then, which can be more than count, so comparing the whole list
// also reveals surplus events.
Sandbox::Json LayerTest::Events(size_t count) {
    Await([&] { return sandbox.Received("events").size() >= count; });
    return sandbox.Received("events");
}

}  // namespace vestiq
