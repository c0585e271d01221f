/*
 * Runs one tile from loading to filled and keeps its marker in step with the selection. A press
 * only asks for the selection; the marker changes when nftSelected comes back.
 */
#include "zentara/panel/nft_image_behaviour.h"

#include <fmt/core.h>

#include "engine/ui/controls/button.h"
#include "zentara/panel/selected_nft_views.h"
#include "zentara/zentara_state.h"

namespace vestiq {

void NftImageBehaviour::Init() {
    ShowLoaded(false);
    LayerEvents().nftSelected.Add(this, [this](const NftRecord& record) { OnNftSelected(record); });
}

void NftImageBehaviour::FillNftDetails(NftRecord record) {
    nftData = std::move(record);
    ShowLoaded(true);
    picture->SetSprite(PictureOf(*nftData, defaultPicture));
    balanceText->SetValue(nftData->nftBalance);
    int64_t minutes = nftData->remainingRewardWindow;
    rewardWindowText->SetValue(fmt::format("{}{}min", minutes > 1 ? "" : "<", minutes));
    Get<Button>()->onClick.Add(this, [this] { NftSelectedBehaviour(); });
    // After a refresh the selected id belongs to a new record, which must be selected in place of
    // the old one.
    if (nftData->nftId == GetWalletData().SelectedNftData()->nftId) NftSelectedBehaviour();
}

void NftImageBehaviour::ShowLoaded(bool loaded) {
    loadedPart->SetActive(loaded);
    loadingPart->SetActive(!loaded);
}

void NftImageBehaviour::NftSelectedBehaviour() {
    if (!selected) LayerEvents().nftTileSelected.Raise(nftData);
}

void NftImageBehaviour::OnNftSelected(const NftRecord& record) {
    // Compares the records themselves, not their ids, so an older record with the same id does not
    // mark this tile.
    selected = record == nftData;
    selectionMarker->SetActive(selected);
}

}  // namespace vestiq
