/*
 * Opens and closes popups by switching their objects, and announces both so that the container
 * around them can follow. Init subscribes a popup to what opens or closes it, so it must run while
 * the popup is still hidden.
 */
#include "zentara/panel/popups.h"

#include "zentara/support/zp_logger.h"
#include "zentara/zentara_events.h"

namespace vestiq {

void PopupBaseBehaviour::Init() {
    // Close is virtual, so the button also runs the extra step of ErrorPopup.
    closeButton->onClick.Add(this, [this] { Close(); });
    kLayerLog.Log("[PopupBaseBehaviour] Popup Initialized:{}, Not Opened", GetObject()->Name());
}

void PopupBaseBehaviour::Open() {
    GetObject()->SetActive(true);
    LayerEvents().popupOpened.Raise(this);
    kLayerLog.Log("[PopupBaseBehaviour] Popup Opened:{}", GetObject()->Name());
}

void PopupBaseBehaviour::Close() {
    GetObject()->SetActive(false);
    LayerEvents().popupClosed.Raise(this);
    kLayerLog.Log("[PopupBaseBehaviour] Popup Closed:{}", GetObject()->Name());
}

void ErrorPopup::Init() {
    PopupBaseBehaviour::Init();
    LayerEvents().error.Add(this, [this](ErrorReason reason) {
        // NoWallet has a popup of its own, so it is left out here.
        if (reason != ErrorReason::Other) return;
        errorDescription->SetValue("Something went wrong, please check your internet and restart the app.");
        Open();
    });
}

void ErrorPopup::Close() {
    // The popup is hidden and popupClosed is raised before listeners hear errorPopupClosed.
    PopupBaseBehaviour::Close();
    LayerEvents().errorPopupClosed.Raise();
}

void NoSupportedWalletPopup::Init() {
    PopupBaseBehaviour::Init();
    LayerEvents().error.Add(this, [this](ErrorReason reason) {
        if (reason == ErrorReason::NoWallet) Open();
    });
}

void DisconnectWalletPopup::Init() {
    PopupBaseBehaviour::Init();
    LayerEvents().disconnectWalletClicked.Add(this, [this] { Close(); });
}

}  // namespace vestiq
