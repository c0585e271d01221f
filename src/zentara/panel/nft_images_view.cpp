/*
 * Rebuilds the tiles from scratch at each step: placeholders when the count arrives, filled tiles
 * when a data pass ends, and none after a disconnect.
 */
#include "zentara/panel/nft_images_view.h"

#include <algorithm>

#include "zentara/panel/nft_image_behaviour.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {

void NftImagesView::Init() {
    ZentaraEvents& events = LayerEvents();
    events.allNftDatasUpdateCompleted.Add(this, [this](const NftRecords& records) { OnNftDatasRefreshed(records); });
    events.walletNftCountReceived.Add(this, [this](int count) { OnWalletNftCountReceived(count); });
    events.walletDisconnected.Add(this, [this](auto&&) { ClearAllNftBehaviours(); });
}

void NftImagesView::OnWalletNftCountReceived(int count) {
    ClearAllNftBehaviours();
    // A count of 40 makes 12 loading tiles, and zero or less makes none. The filled list has no
    // such limit.
    for (int i = 0; i < std::min(count, kMostLoadingTiles); ++i) CreateEmptyNftBehaviour();
}

void NftImagesView::OnNftDatasRefreshed(const NftRecords& records) {
    ClearAllNftBehaviours();
    for (const NftRecord& record : records) CreateEmptyNftBehaviour()->FillNftDetails(record);
}

void NftImagesView::ClearAllNftBehaviours() {
    kLayerLog.Log("Clearing all nft behaviours");
    tileParent->DestroyChildren();
}

Ref<NftImageBehaviour> NftImagesView::CreateEmptyNftBehaviour() {
    auto created = Instantiate(tile, tileParent)->Get<NftImageBehaviour>();
    // The tile must listen for nftSelected before it is filled, because filling it can start its
    // own selection.
    created->Init();
    return created;
}

}  // namespace vestiq
