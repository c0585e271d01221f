#pragma once

#include "zentara/wallet/wallet_data.h"

namespace vestiq {

inline constexpr int kPolygonChainId = 137;
inline constexpr char kZentaraVersion[] = "0.1.1";

// What any part of the partner layer may ask about the rest. It outlasts the layer's objects.
struct ZentaraState {
    bool IsConnectedToPolygon() const { return walletData.connectedChainId == kPolygonChainId; }

    bool loggedIn = false;
    bool isInitialized = false;
    bool cloudInitialized = false;
    bool remoteInitialized = false;
    // The layer has shut down, and will not start again in this run.
    bool isDisposed = false;

    WalletData walletData;
    // By a live session, or restored from the last run.
    bool isConnected = false;
    // The adapter is ready to open a connection.
    bool isSocketConnected = false;
    bool anySupportedWalletInstalled = false;
};

inline ZentaraState& LayerState() { return Shared<ZentaraState>(); }
inline WalletData& GetWalletData() { return LayerState().walletData; }

// False when no partner host is configured, and once the layer has shut down.
bool IsLayerOn();

// Runs `action` at once when `happened`, and otherwise when `event` is raised.
void Once(bool happened, Event<>& event, Ref<const Tracked> owner, const std::function<void()>& action);

}  // namespace vestiq
