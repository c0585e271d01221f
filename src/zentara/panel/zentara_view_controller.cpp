/*
 * Decides which one of six screens the partner panel shows. Wallet events and button presses lead
 * to OpenPanel, which remembers the screen, and later decisions depend on that memory as well as
 * on the connection and the selection. Connect and disconnect presses are passed on as requests,
 * and popups, the side widget and the banner margin are switched by events of their own.
 */
#include "zentara/panel/zentara_view_controller.h"

#include "engine/core/culture.h"
#include "zentara/panel/nft_images_view.h"
#include "zentara/panel/popups.h"
#include "zentara/panel/reward_behaviour.h"
#include "zentara/zentara_state.h"

namespace vestiq {

void ZentaraViewController::Init() {
    Culture::SetDecimalSeparator(".");
    // Hidden popups are included, since they could not hear the events that open them without
    // Init.
    for (const auto& popup : panel->GetAllInChildren<IPop>(Inactive::Include)) popup->Init();
    CollapseZentaraParvelPanel();
    OpenPanel(unCollapsedNotConnected);
    ListenToWallet();
    ListenToButtons();
    ListenToPopupsAndWidgets();
    nftImagesView->Init();
    // Raised last, so that whoever answers it finds the view already listening.
    LayerEvents().viewInitialized.Raise();
}

void ZentaraViewController::ListenToWallet() {
    ZentaraEvents& events = LayerEvents();
    events.walletConnectedToPolygon.Add(this, [this](auto&&) { OnWalletConnectedToPolygon(); });
    events.walletDisconnected.Add(this, [this](auto&&) { OpenPanel(unCollapsedNotConnected); });
    events.walletConnectedToNotPolygon.Add(this, [this](auto&&...) { OpenPanel(unCollapsedConnectedNotPolygonChain); });
    events.walletNftCountReceived.Add(this, [this](int count) { OnWalletNftCountReceived(count); });
    events.rewardsForLevelReceived.Add(this, [this](auto&&, const auto& earned) { OnRewardsForLevelReceived(earned); });
}

void ZentaraViewController::ListenToButtons() {
    ZentaraEvents& events = LayerEvents();
    events.nftSelectionPanelClicked.Add(this, [this] { OpenPanel(nftsListPanel); });
    events.collapseClicked.Add(this, [this] { CollapseZentaraParvelPanel(); });
    // Closing the list counts as uncollapsing too: the screen is chosen anew from the connection,
    // not taken from what was open before the list.
    for (Event<>* event :
         {&events.closeNftPanelClicked, &events.uncollapseClicked, &events.openParvelPanelUncollapsedClicked}) {
        event->Add(this, [this] { UnCollapseZentaraParvelPanel(); });
    }
    events.connectWalletClicked.Add(this, [] { LayerEvents().connectClicked.Raise(); });
    events.disconnectWalletClicked.Add(this, [] { LayerEvents().disconnectClicked.Raise(); });
}

void ZentaraViewController::ListenToPopupsAndWidgets() {
    ZentaraEvents& events = LayerEvents();
    events.popupOpened.Add(this, [this](auto&&) { popupsContainer->SetActive(true); });
    events.popupClosed.Add(this, [this](auto&&) { popupsContainer->SetActive(false); });
    events.changeTopSideWidgetStatus.Add(this, [this](bool toggle) { topSideWidget->SetActive(toggle); });
    events.liftZentaraUI.Add(this, [this](float bannerHeight) { parentContainer->margin.low.y = bannerHeight; });
}

void ZentaraViewController::OpenPanel(Ref<Object> screen) {
    // Kept even when the panel is collapsed, because the handlers below ask which screen was last
    // chosen.
    currentScreen = screen;
    for (const auto& each :
         {nftsListPanel, unCollapsedNotConnected, unCollapsedConnectedNoNftSelected,
          unCollapsedConnectedNotPolygonChain, unCollapsedConnectedNftSelected, unCollapsedConnectedHasNoNft}) {
        each->SetActive(each == screen);
    }
}

void ZentaraViewController::UnCollapseZentaraParvelPanel() {
    panel->SetActive(true);
    OpenPanel(ScreenForConnection());
}

// The order matters: no connection outranks everything, and a selection outranks a wrong chain.
// The screen for a wallet without NFTs stays only if it was the current one; otherwise the wallet
// is shown as having nothing selected.
Ref<Object> ZentaraViewController::ScreenForConnection() const {
    if (!LayerState().isConnected) return unCollapsedNotConnected;
    if (GetWalletData().HasSelection()) return unCollapsedConnectedNftSelected;
    if (!LayerState().IsConnectedToPolygon()) return unCollapsedConnectedNotPolygonChain;
    return currentScreen == unCollapsedConnectedHasNoNft ? currentScreen : unCollapsedConnectedNoNftSelected;
}

// With nothing selected, the count that follows decides the screen.
void ZentaraViewController::OnWalletConnectedToPolygon() {
    // An open list is left alone, so that a connection event does not close it under the player.
    if (GetWalletData().HasSelection() && currentScreen != nftsListPanel) OpenPanel(unCollapsedConnectedNftSelected);
}

void ZentaraViewController::OnWalletNftCountReceived(int nftCount) {
    // Without NFTs even an open list is replaced, while a positive count leaves it open.
    if (nftCount <= 0)
        OpenPanel(unCollapsedConnectedHasNoNft);
    else if (currentScreen != nftsListPanel)
        OpenPanel(GetWalletData().HasSelection() ? unCollapsedConnectedNftSelected : unCollapsedConnectedNoNftSelected);
}

// A balance that fell is no reward.
void ZentaraViewController::OnRewardsForLevelReceived(const std::string& earned) const {
    // The amount arrives as text, so the sign is its first character: "1.50" makes a toast and
    // "-2.50" does not.
    if (!earned.starts_with('-')) Instantiate(rewardBehaviour)->Get<RewardBehaviour>()->Init(earned);
}

}  // namespace vestiq
