/*
 * Runs one wallet session and finds the default wallet in the public registry. Initialize creates
 * the session, and OnUpdate polls it each frame from then on. With a bridge and a default wallet
 * set, a routine fetches the registry, picks the matching entry, loads its icons and raises
 * adapterPrepared.
 */
#include "zentara/wallet/wallet_connect.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <strings.h>

#include "engine/core/log.h"
#include "services/configuration/configuration.h"
#include "services/device/device.h"
#include "services/http/http_call.h"
#include "zentara/nft/nft_downloads.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {
namespace {

constexpr const char* kIconSizes[] = {"sm", "md", "lg"};

std::vector<WalletEntry> ParseRegistry(const std::string& document) {
    std::vector<WalletEntry> entries;
    // Parsing without exceptions: malformed text yields a discarded value, which is no object, and
    // so an empty list.
    auto registry = nlohmann::json::parse(document, nullptr, false);
    if (!registry.is_object()) return entries;
    for (auto& [id, entry] : registry.items()) {
        // A missing name is read as null, so that entry is skipped like one whose name is no
        // string.
        if (entry.is_object() && entry["name"].is_string()) entries.push_back({id, entry["name"]});
    }
    return entries;
}

// The logos lie beside the registry's list.
std::string IconUrl(const std::string& walletId, const char* size) {
    const std::string& list = GetConfiguration().walletRegistry;
    // A list at "a/b/list.json" gives "a/b/logo/sm/ID.jpeg" for the wallet ID and the size sm.
    return fmt::format("{}logo/{}/{}.jpeg", list.substr(0, list.rfind('/') + 1), size, walletId);
}

}  // namespace

void WalletConnect::Initialize() {
    // Created before the bridge is checked, so Session() is valid after Initialize even without a
    // bridge.
    session = std::make_unique<WalletSession>(
        WalletSession::Options{appData, customBridgeUrl, GetConfiguration().caFile, chainId});
    if (customBridgeUrl.find_first_not_of(' ') == std::string::npos)
        return;  // There is no public bridge to fall back on.
    if (defaultWallet != Wallets::None) StartRoutine(SetupDefaultWallet());
    if (waitForWalletOnStart) StartRoutine(StartConnect());
}

void WalletConnect::OpenDeepLink() {
    session->Connect();
    Device().OpenUrl(session->Uri());
}

void WalletConnect::Disconnect() {
    // Null until Initialize, and destruction may come before that.
    if (session) session->Disconnect();
}

void WalletConnect::OnUpdate() {
    if (session) session->Poll();
}

// No frame follows, so the layer never hears of this, and restores the wallet at the next start.
void WalletConnect::OnQuit() {
    Disconnect();
    Log::Info("Mobile Wallet Disonnected");
}

Routine WalletConnect::StartConnect() {
    kLayerLog.Log("waitForWalletOnStart");
    kLayerLog.Log("StartConnect");
    session->Connect();
    co_await RealSeconds(0.5);
    kLayerLog.Log("The wallet connection is ready");
}

// The first wait lets whoever made the adapter subscribe.
Routine WalletConnect::SetupDefaultWallet() {
    co_await NextFrame();
    co_await FetchWalletList();
    const char* wanted = defaultWallet == Wallets::MetaMask ? "metamask" : "trust";
    // The whole name must match, in upper or lower case.
    auto found = std::ranges::find_if(supportedWallets,
                                      [=](auto& entry) { return strcasecmp(entry.name.c_str(), wanted) == 0; });
    // Without a match, as after a failed fetch, the routine ends and adapterPrepared is not
    // raised.
    if (found == supportedWallets.end()) co_return;
    // One download at a time; the index keeps icons in the order of kIconSizes.
    for (size_t i = 0; i < found->icons.size(); ++i) {
        found->icons[i] = co_await DownloadPicture(IconUrl(found->id, kIconSizes[i]), "Error Getting Wallet Icon: ");
    }
    // Copied only now, so that the selection carries the icons, and before the event, so that
    // handlers can read it.
    selectedWallet = *found;
    kLayerLog.Log("Setup default wallet {}", found->name);
    LayerEvents().adapterPrepared.Raise();
}

Routine WalletConnect::FetchWalletList() {
    HttpResponse response = co_await Fetch({.url = GetConfiguration().walletRegistry});
    if (response.Succeeded())
        supportedWallets = ParseRegistry(response.body);
    else
        Log::Info("Error Getting Wallet Info: {}", response.ErrorText());
}

}  // namespace vestiq
