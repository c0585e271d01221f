#pragma once

#include "engine/scene/templates.h"
#include "zentara/zentara_events.h"

namespace vestiq {

class NftImageBehaviour;

// The list of the wallet's NFTs: loading tiles once their number is known, and filled ones after each data pass.
class NftImagesView : public Component {
public:
    // The number comes from outside, and only promises NFTs.
    static constexpr int kMostLoadingTiles = 12;

    void Init();

    // Builds an object with an NftImageBehaviour.
    Template tile;
    // It holds nothing but the tiles.
    Ref<Object> tileParent;

private:
    void OnWalletNftCountReceived(int count);
    void OnNftDatasRefreshed(const NftRecords& records);
    void ClearAllNftBehaviours();
    Ref<NftImageBehaviour> CreateEmptyNftBehaviour();
};

}  // namespace vestiq
