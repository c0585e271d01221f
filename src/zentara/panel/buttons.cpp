/*
 * Turns presses into layer events, web pages or popups. The base class hooks the click to OnPress,
 * so an override of OnCreate has to call it, and layer events switch some buttons on and off.
 */
#include "zentara/panel/buttons.h"

#include "engine/core/application.h"
#include "services/device/device.h"
#include "zentara/panel/popups.h"
#include "zentara/zentara_state.h"

namespace vestiq {

void ButtonBehaviour::OnCreate() {
    Get<Button>()->onClick.Add(this, [this] { OnPress(); });
}

void ConnectWalletBehaviour::OnCreate() {
    EventButton::OnCreate();
    SetInteractable(LayerState().isSocketConnected && LayerState().anySupportedWalletInstalled);
    LayerEvents().walletPrepared.Add(this, [this] { SetInteractable(LayerState().anySupportedWalletInstalled); });
    LayerEvents().socketDisconnected.Add(this, [this] { SetInteractable(false); });
}

void ConnectWalletBehaviour::OnPress() {
    // Disabled before the event is raised, so a handler that enables it again has the last word.
    SetInteractable(false);
    EventButton::OnPress();
}

void NftSelectionPanelBehaviour::OnCreate() {
    EventButton::OnCreate();
    // The count may not be known yet, so a connected wallet is enough until it arrives.
    SetInteractable(!GetWalletData().walletAddress.empty());
    LayerEvents().walletNftCountReceived.Add(this, [this](int count) { SetInteractable(count > 0); });
}

void SendToUrlBehaviour::OnPress() {
    Device().OpenUrl(GetApplication().platform == Application::Platform::Android ? urlToSendAndroid : urlToSendIOS);
}

void PopupOpenerBehaviour::OnPress() { popupToOpen->Open(); }

}  // namespace vestiq
