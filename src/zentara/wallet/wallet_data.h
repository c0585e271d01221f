#pragma once

#include "zentara/nft/nft_data.h"
#include "zentara/zentara_events.h"

namespace vestiq {

// The connected wallet and its selected NFT.
class WalletData {
public:
    // Never null: with no selection it is a record without an id.
    const NftRecord& SelectedNftData() const { return selectedNftData; }
    bool HasSelection() const { return !selectedNftData->nftId.empty(); }

    void SetSelectedNftData(NftRecord record) {
        selectedNftData = std::move(record);
        propertyChanged.Raise(selectedNftData->nftId);
    }

    void ClearSelectedNftData() { SetSelectedNftData(std::make_shared<NftData>()); }

    // After a disconnection it is still the last one connected.
    std::string walletAddress;
    int connectedChainId = 0;
    // Carries the newly selected id.
    Event<std::string> propertyChanged;

private:
    NftRecord selectedNftData = std::make_shared<NftData>();
};

}  // namespace vestiq
