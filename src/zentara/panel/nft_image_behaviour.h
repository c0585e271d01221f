#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "zentara/zentara_events.h"

namespace vestiq {

// One tile of the NFT list. The button on its object selects its NFT.
class NftImageBehaviour : public Component {
public:
    // Shows it as loading.
    void Init();
    // A record with the selected id takes over the selection, so that every view shows the fresh one.
    void FillNftDetails(NftRecord record);

    Ref<Image> picture;
    SpriteRef defaultPicture;
    Ref<Object> selectionMarker;
    Ref<Object> loadedPart;
    Ref<Object> loadingPart;
    Ref<Text> rewardWindowText;
    Ref<Text> balanceText;

private:
    void ShowLoaded(bool loaded);
    void NftSelectedBehaviour();
    void OnNftSelected(const NftRecord& record);

    NftRecord nftData;
    bool selected = false;
};

}  // namespace vestiq
