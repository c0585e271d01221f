/*
 * Counts the supported wallets on the device and raises the result as a yes or no once the layer's
 * controller is initialized. The same check runs from Init and again on each return from the
 * background, as a wallet may have been installed meanwhile.
 */
#include "zentara/wallet/zentara_wallet_check_controller.h"

#include "services/device/device.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_controller.h"
#include "zentara/zentara_events.h"

namespace vestiq {
namespace {

// A phone knows an application by its package and a desktop by its URL scheme; either will do.
struct SupportedWallet {
    const char* name;
    const char* package;
    const char* scheme;
};

constexpr SupportedWallet kSupportedWallets[] = {
    {"Metamask", "io.metamask", "metamask"},
    {"Trust", "com.wallet.crypto.trustapp", "com.sixdays.trust"},
};

int CountInstalled() {
    int count = 0;
    for (const auto& [name, package, scheme] : kSupportedWallets) {
        // Skipped only when both names are unknown; a wallet found under both still counts once.
        if (!Device().IsInstalled(package) && !Device().IsInstalled(scheme)) continue;
        kLayerLog.Log("{} Installed", name);
        ++count;
    }
    return count;
}

}  // namespace

void ZentaraWalletCheckController::OnPause(bool paused) {
    if (paused) return;
    ZPLogger("ZentaraWalletCheckController").Log("Back from the background, checking again");
    HandleWalletChecks();
}

void ZentaraWalletCheckController::HandleWalletChecks() {
    // Counted now and captured, so a delayed event carries the result of this check.
    ZentaraController::SubscribeToInit(this, [count = CountInstalled()] {
        kLayerLog.Log("Firing AnySupportedWalletInstalled Event With Value:{}", count);
        LayerEvents().anySupportedWalletInstalled.Raise(count > 0);
    });
}

}  // namespace vestiq
