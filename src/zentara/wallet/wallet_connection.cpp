/*
 * Turns clicks, returns to the application and session events into the layer's connection state.
 * Connected and Disconnected set the state at once, but raise their events through the dispatcher
 * on a later frame. Adapters are replaced rather than reused: after a disconnection, after an
 * unanswered trip to the wallet, and on other returns while unconnected. A wallet restored from
 * saved data counts as connected without any session, which connectedFromSavedData records.
 */
#include "zentara/wallet/wallet_connection.h"

#include "platform_client/tolvar_platform_utils.h"
#include "zentara/nft/zentara_data_controller.h"
#include "zentara/support/extentions.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/support/zp_logger.h"
#include "zentara/wallet/wallet_connect.h"
#include "zentara/zentara_state.h"

namespace vestiq {

using TolvarPlatformUtils::ToText;

void WalletConnection::Init() {
    // Fetched first, because every report to the layer goes through it.
    dispatcher = Get<MainThreadDispatcher>();
    GetWalletData().ClearSelectedNftData();
    HandleWalletConnectInit();

    ZentaraEvents& events = LayerEvents();
    // Early enough for the adapter made above, since its setup waits a frame before it can raise
    // this.
    events.adapterPrepared.Add(this, [this] { OnWalletPrepared(); });
    events.anySupportedWalletInstalled.Add(this, OnAnySupportedWalletInstalled);
    events.connectClicked.Add(this, [this] { OpenDeepLink(); });
    events.disconnectClicked.Add(this, [this] { DisconnectWallet(); });
    events.selectedNftGone.Add(this, [this] { DisconnectWallet(); });
}

void WalletConnection::HandleSavedWalletData() {
    // Call this after Init: Connected needs the dispatcher, and Init clears the selection written
    // here.
    if (!ZentaraDataController::HasWalletAddress()) return;
    WalletData& wallet = GetWalletData();
    wallet.walletAddress = ZentaraDataController::GetWalletAddress();
    // Written into the current record directly, so propertyChanged is not raised.
    wallet.SelectedNftData()->nftId = ZentaraDataController::GetSelectedNftId();
    wallet.connectedChainId = kPolygonChainId;
    connectedFromSavedData = true;
    Connected(true);
}

void WalletConnection::OnReturn() {
    // Coming back from the wallet, the adapter is kept for a while, as its answer may still be on
    // the way.
    if (std::exchange(wentToWallet, false))
        StartRoutine(AwaitAnswer());
    else if (!LayerState().isConnected)
        HandleWalletConnectInit();
}

void WalletConnection::OpenDeepLink() {
    kLayerLog.Log("IsConnected:{}", ToText(LayerState().isConnected));
    if (LayerState().isConnected) {
        // With a live session this goes full circle: the session reports its end, a new adapter is
        // made, and OnWalletPrepared sees the flag and calls OpenDeepLink again, now unconnected.
        autoConnectAfterReset = true;
        DisconnectWallet();
        return;
    }
    wentToWallet = true;
    // Cleared for each attempt, or AwaitAnswer would take an earlier answer for this one.
    walletResponseReceived = false;
    walletConnectInstance->OpenDeepLink();
}

void WalletConnection::DisconnectWallet() {
    kLayerLog.Log("_connectedFromSavedData:{}", ToText(connectedFromSavedData));
    // A restored wallet has no session to report an end, so Disconnected is called directly.
    // Otherwise the session's own event leads there.
    if (std::exchange(connectedFromSavedData, false))
        Disconnected();
    else
        walletConnectInstance->Disconnect();
}

void WalletConnection::Connected(bool isConnectedToPolygon) {
    LayerState().isConnected = true;
    // The wallet data is read when the callback runs, not when it is queued.
    dispatcher->AddMainThreadCallback([isConnectedToPolygon] {
        const WalletData& wallet = GetWalletData();
        if (isConnectedToPolygon)
            LayerEvents().walletConnectedToPolygon.Raise(wallet.walletAddress);
        else
            LayerEvents().walletConnectedToNotPolygon.Raise(wallet.walletAddress, wallet.connectedChainId);
    });
}

void WalletConnection::Disconnected() {
    LayerState().isConnected = false;
    GetWalletData().ClearSelectedNftData();
    // Clearing the selection leaves walletAddress alone, so the event can still name the wallet
    // that went.
    dispatcher->AddMainThreadCallback([] { LayerEvents().walletDisconnected.Raise(GetWalletData().walletAddress); });
}

// A session serves one connection, so each new attempt gets a fresh adapter.
void WalletConnection::HandleWalletConnectInit() {
    wentToWallet = false;
    if (walletConnectInstance) DropAdapter();
    walletConnectInstance = Instantiate(walletConnect, GetObject())->Get<WalletConnect>();
    walletConnectInstance->Initialize();
    // The session exists only after Initialize, so the handlers can't be added sooner.
    walletConnectInstance->Session().connected.Add(this, [this](const auto& approval) { OnSessionConnect(approval); });
    walletConnectInstance->Session().disconnected.Add(this, [this] { OnSessionDisconnect(); });
}

// A destroyed adapter no longer polls its session, so nothing more is heard of it.
void WalletConnection::DropAdapter() {
    walletConnectInstance->GetObject()->Destroy();
    kLayerLog.Log("Socket Disconnected");
    // State and event change together on a later frame. The new adapter's walletPrepared is queued
    // after this, so isSocketConnected ends up true.
    dispatcher->AddMainThreadCallback([] {
        LayerState().isSocketConnected = false;
        LayerEvents().socketDisconnected.Raise();
    });
}

Routine WalletConnection::AwaitAnswer() {
    // Waits up to 2 seconds. A refusal that arrives as a disconnection counts as an answer too.
    co_await Extentions::TimeOut(2, 1, [this] { return walletResponseReceived; });
    if (!walletResponseReceived) HandleWalletConnectInit();
}

void WalletConnection::OnWalletPrepared() {
    kLayerLog.Log("Wallet Prepared, auto connect after reset:{}", ToText(autoConnectAfterReset));
    if (std::exchange(autoConnectAfterReset, false)) OpenDeepLink();
    dispatcher->AddMainThreadCallback([] {
        LayerState().isSocketConnected = true;
        LayerEvents().walletPrepared.Raise();
    });
}

void WalletConnection::OnAnySupportedWalletInstalled(bool installed) {
    LayerState().anySupportedWalletInstalled = installed;
    if (installed) return;
    kLayerLog.Log("Invoking No Wallet Error");
    LayerEvents().error.Raise(ErrorReason::NoWallet);
}

void WalletConnection::OnSessionConnect(const WalletApproval& approval) {
    // Stops AwaitAnswer from replacing the adapter that has just connected.
    walletResponseReceived = true;
    kLayerLog.Log("Session Connected Event Received");
    kLayerLog.Log("Accounts:{}, first:{}, chain id:{}, network id:{}, wallet:{}", approval.accounts.size(),
                  approval.accounts.front(), approval.chainId, approval.networkId, approval.walletUrl);
    // The approval must hold at least one account; the first becomes the wallet's address. Address
    // and chain are stored before Connected, whose event reads them.
    GetWalletData().walletAddress = approval.accounts.front();
    GetWalletData().connectedChainId = approval.chainId;
    Connected(LayerState().IsConnectedToPolygon());
}

void WalletConnection::OnSessionDisconnect() {
    walletResponseReceived = true;
    kLayerLog.Log("Disconnected");
    Disconnected();
    // The ended session is replaced at once, so that the next click has a fresh adapter.
    HandleWalletConnectInit();
}

}  // namespace vestiq
