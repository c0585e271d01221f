#pragma once

#include <array>
#include <optional>

#include "engine/scene/object.h"
#include "services/wallet/wallet_session.h"

namespace vestiq {

struct Bitmap;

// An entry of the public wallet registry.
struct WalletEntry {
    std::string id;
    std::string name;
    // Small, medium and large; null when one could not be had.
    std::array<std::shared_ptr<const Bitmap>, 3> icons;
};

// The adapter of one wallet session. It is prepared once the registry has told it about its default wallet.
class WalletConnect : public Component {
public:
    enum class Wallets { None, MetaMask, Trust };

    void Initialize();
    // Hands the session's link to the wallet application.
    void OpenDeepLink();
    void Disconnect();

    // From Initialize on.
    WalletSession& Session() const { return *session; }
    const std::vector<WalletEntry>& SupportedWallets() const { return supportedWallets; }
    const std::optional<WalletEntry>& SelectedWallet() const { return selectedWallet; }

    Wallets defaultWallet = Wallets::None;
    bool waitForWalletOnStart = false;
    std::string customBridgeUrl;
    int chainId = 0;
    ClientDescription appData;

private:
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override { Disconnect(); }

    Routine StartConnect();
    Routine SetupDefaultWallet();
    Routine FetchWalletList();

    std::unique_ptr<WalletSession> session;
    std::vector<WalletEntry> supportedWallets;
    std::optional<WalletEntry> selectedWallet;
};

}  // namespace vestiq
