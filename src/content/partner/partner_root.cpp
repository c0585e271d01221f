/*
 * Registers a function that builds the partner layer's root object, so nothing exists until the
 * resource is asked for. That function gathers the view controller, the widgets, the panel and the
 * main controller on or under one object and links them to each other.
 */
#include "content/partner/partner_root.h"

#include "content/partner/partner_panel.h"
#include "content/partner/partner_widgets.h"
#include "engine/core/application.h"
#include "services/configuration/configuration.h"
#include "zentara/panel/zentara_view_controller.h"
#include "zentara/support/keep_across_scenes.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/wallet/wallet_connect.h"
#include "zentara/zentara_controller.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

Ref<Object> WalletAdapter(Ref<Object> parent) {
    auto adapter = Object::Create("Wallet Connect", parent)->Add<WalletConnect>();
    adapter->defaultWallet = WalletConnect::Wallets::MetaMask;
    adapter->customBridgeUrl = GetConfiguration().walletBridge;
    adapter->chainId = kPolygonChainId;
    adapter->appData = {.name = GetApplication().name, .description = "Grow a corner shop into a chain of stores."};
    return adapter->GetObject();
}

Ref<Object> PartnerRoot(Ref<Object> parent) {
    auto root = Object::Create("Zentara", parent);
    root->Add<KeepAcrossScenes>();
    root->Add<MainThreadDispatcher>();

    // The view comes first, because the panel is built into it and the controller refers to it.
    auto view = root->Add<ZentaraViewController>();
    // RewardToast here and WalletAdapter below are handed over as functions, so neither object has
    // been built when the root is returned.
    view->rewardBehaviour = RewardToast;
    view->topSideWidget = PartnerWidgets(root);
    BuildPartnerPanel(view);

    auto controller = root->Add<ZentaraController>();
    controller->walletConnect = WalletAdapter;
    controller->viewController = view;
    controller->testWalletAddress = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";
    return root;
}

}  // namespace

void RegisterPartnerRoot() { Resources::Register(ZentaraController::kResource, PartnerRoot); }

}  // namespace vestiq
