#pragma once

#include "engine/scene/templates.h"
#include "engine/ui/layout/element.h"
#include "zentara/controller.h"

namespace vestiq {

class NftImagesView;

// Drives the partner panel, which is collapsed or shown and, either way, has one current screen of six.
class ZentaraViewController : public IController {
public:
    void Init() override;

    // Builds an object with a RewardBehaviour.
    Template rewardBehaviour;
    Ref<Object> panel;
    // Lifted above a banner.
    Ref<Element> parentContainer;
    Ref<Object> nftsListPanel;
    Ref<Object> unCollapsedNotConnected;
    Ref<Object> unCollapsedConnectedNoNftSelected;
    Ref<Object> unCollapsedConnectedNotPolygonChain;
    Ref<Object> unCollapsedConnectedNftSelected;
    Ref<Object> unCollapsedConnectedHasNoNft;
    Ref<Object> popupsContainer;
    Ref<Object> topSideWidget;
    Ref<NftImagesView> nftImagesView;

private:
    void ListenToWallet();
    void ListenToButtons();
    void ListenToPopupsAndWidgets();

    void OpenPanel(Ref<Object> screen);
    void CollapseZentaraParvelPanel() { panel->SetActive(false); }
    void UnCollapseZentaraParvelPanel();
    Ref<Object> ScreenForConnection() const;

    void OnWalletConnectedToPolygon();
    void OnWalletNftCountReceived(int nftCount);
    void OnRewardsForLevelReceived(const std::string& earned) const;

    Ref<Object> currentScreen;
};

}  // namespace vestiq
