/*
 * Fills the views of the selected NFT and the wallet address. Each view reads the current state
 * when it is created and then follows events, so it is right even if the selection was made before
 * it existed.
 */
#include "zentara/panel/selected_nft_views.h"

#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {

SpriteRef PictureOf(const NftData& record, const SpriteRef& otherwise) {
    return record.nftTexture ? Sprite::FromBitmap(*record.nftTexture) : otherwise;
}

void SelectedNftView::OnCreate() {
    Show(*GetWalletData().SelectedNftData());
    LayerEvents().nftSelected.Add(this, [this](const NftRecord& record) { Show(*record); });
}

void ProfilePictureBehaviour::OnCreate() {
    SelectedNftView::OnCreate();
    LayerEvents().walletDisconnected.Add(this, [this](auto&&) { Get<Image>()->SetSprite(defaultPicture); });
}

void SelectedNftUpdater::Show(const NftData& record) {
    constexpr float kDimmed = 100.0f / 255;
    // Only the alpha varies, and the value takes the title's color. At 1 minute both are opaque;
    // at 0 they drop to 100 / 255, about 0.39.
    Color color = windowTitle->GetColor().WithAlpha(record.remainingRewardWindow >= 1 ? 1 : kDimmed);
    windowTitle->SetColor(color);
    windowValue->SetColor(color);
    windowValue->SetValue(fmt::format("{} min", record.remainingRewardWindow));
    balance->SetValue(record.nftBalance);
}

void NftBalanceBehaviour::OnCreate() {
    SelectedNftView::OnCreate();
    // The new balance comes with the event, already formatted to two decimals, so no record has to
    // be read.
    LayerEvents().rewardsForLevelReceived.Add(this,
                                              [this](const auto& current, auto&&) { UpdateNftQEXBalance(current); });
}

void NftBalanceBehaviour::UpdateNftQEXBalance(const std::string& qexTokenBalance) {
    kLayerLog.Log("Updating Wallet Balance:{}", qexTokenBalance);
    Get<Text>()->SetValue(qexTokenBalance);
}

void WalletAddressBehaviour::OnCreate() {
    Get<Text>()->SetValue(GetWalletData().walletAddress);
    LayerEvents().walletConnectedToPolygon.Add(this, [this](const auto& address) { Get<Text>()->SetValue(address); });
}

}  // namespace vestiq
