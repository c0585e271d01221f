#pragma once

#include "engine/scene/templates.h"

namespace vestiq {

class MainThreadDispatcher;
class WalletConnect;
struct WalletApproval;

// The root's dealings with the player's wallet: it owns the adapter, and tells the layer what became of the connection.
class WalletConnection : public Component {
public:
    explicit WalletConnection(Template walletConnect) : walletConnect(std::move(walletConnect)) {}

    void Init();
    // Counts the wallet of the last run as connected, without a session.
    void HandleSavedWalletData();
    void OnReturn();

    // While connected it disconnects first, and opens the link of the next adapter.
    void OpenDeepLink();
    void DisconnectWallet();

    void Connected(bool isConnectedToPolygon);
    void Disconnected();

private:
    void HandleWalletConnectInit();
    void DropAdapter();
    Routine AwaitAnswer();
    void OnWalletPrepared();
    static void OnAnySupportedWalletInstalled(bool installed);
    void OnSessionConnect(const WalletApproval& approval);
    void OnSessionDisconnect();

    Template walletConnect;
    Ref<WalletConnect> walletConnectInstance;
    Ref<MainThreadDispatcher> dispatcher;
    bool autoConnectAfterReset = false;
    bool connectedFromSavedData = false;
    bool wentToWallet = false;
    bool walletResponseReceived = false;
};

}  // namespace vestiq
