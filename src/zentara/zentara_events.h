#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace vestiq {

class PopupBaseBehaviour;
struct NftData;
using NftRecord = std::shared_ptr<NftData>;
using NftRecords = std::vector<NftRecord>;

enum class ErrorReason { None, NoWallet, Other };

// How the parts of the partner layer talk to each other, grouped by the part that raises them. Engine thread only.
struct ZentaraEvents {
    // The login
    Event<> tolvarPlatformLoggedIn;
    Event<> tolvarResetting;

    // The root controller. The wallet's events carry its address.
    Event<> initialized;
    Event<ErrorReason> error;
    Event<> walletPrepared;
    Event<> socketDisconnected;
    Event<std::string> walletConnectedToPolygon;
    Event<std::string, int> walletConnectedToNotPolygon;
    Event<std::string> walletDisconnected;
    Event<NftRecord> nftSelected;

    // The wallet's adapter and the check for wallet applications
    Event<> adapterPrepared;
    Event<bool> anySupportedWalletInstalled;

    // The remote switch
    Event<> cloudInitialized;
    Event<> remoteInitialized;
    Event<> remoteValuesActivated;

    // The game
    Event<int> levelCompleted;

    // The refresh pass
    Event<int> walletNftCountReceived;
    Event<NftRecords> nftDatasRefreshed;
    Event<> refreshFailed;

    // The data controller. A reward carries the new balance and its change, each with two decimals.
    Event<NftRecord> nftDataUpdated;
    Event<NftRecords> allNftDatasUpdateCompleted;
    Event<> selectedNftGone;
    Event<std::string, std::string> rewardsForLevelReceived;

    // The panel
    Event<> connectClicked;
    Event<> disconnectClicked;
    Event<NftRecord> nftTileSelected;
    Event<> viewInitialized;

    // The panel's buttons
    Event<> nftSelectionPanelClicked;
    Event<> closeNftPanelClicked;
    Event<> collapseClicked;
    Event<> uncollapseClicked;
    Event<> openParvelPanelUncollapsedClicked;
    Event<> connectWalletClicked;
    Event<> disconnectWalletClicked;

    // The popups
    Event<Ref<PopupBaseBehaviour>> popupOpened;
    Event<Ref<PopupBaseBehaviour>> popupClosed;
    Event<> errorPopupClosed;

    // What the game asks of the widgets. A lift carries the height of a banner.
    Event<bool> changeTopSideWidgetStatus;
    Event<float> liftZentaraUI;
};

inline ZentaraEvents& LayerEvents() { return Shared<ZentaraEvents>(); }

}  // namespace vestiq
