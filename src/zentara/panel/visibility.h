#pragma once

#include "engine/scene/object.h"
#include "zentara/zentara_state.h"

namespace vestiq {

// Shows its object only while a wallet is connected or, when `shown` is false, only while none is.
template <bool shown>
class UponWalletConnect : public Component {
    void OnCreate() override {
        LayerEvents().walletConnectedToPolygon.Add(this, [this](auto&&) { GetObject()->SetActive(shown); });
        LayerEvents().walletDisconnected.Add(this, [this](auto&&) { GetObject()->SetActive(!shown); });
        GetObject()->SetActive(GetWalletData().walletAddress.empty() != shown);
    }
};

// The same for a selected NFT.
template <bool shown>
class UponNftSelection : public Component {
    void OnCreate() override {
        LayerEvents().nftSelected.Add(this, [this](auto&&) { GetObject()->SetActive(shown); });
        LayerEvents().walletDisconnected.Add(this, [this](auto&&) { GetObject()->SetActive(!shown); });
        GetObject()->SetActive(GetWalletData().HasSelection() == shown);
    }
};

using ActivateUponWalletConnect = UponWalletConnect<true>;
using DeactivateUponWalletConnect = UponWalletConnect<false>;
using ActivateUponNftSelection = UponNftSelection<true>;
using DeactivateUponNftSelection = UponNftSelection<false>;

}  // namespace vestiq
