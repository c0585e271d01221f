#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "zentara/nft/nft_data.h"

namespace vestiq {

// The record's picture, or `otherwise` when it has none.
SpriteRef PictureOf(const NftData& record, const SpriteRef& otherwise);

// Shows something of the selected NFT from when it is created, and follows the selection.
class SelectedNftView : public Component {
protected:
    void OnCreate() override;
    virtual void Show(const NftData& record) = 0;
};

// Drives the image on its own object.
class ProfilePictureBehaviour : public SelectedNftView {
public:
    SpriteRef defaultPicture;

private:
    void OnCreate() override;
    void Show(const NftData& record) override { Get<Image>()->SetSprite(PictureOf(record, defaultPicture)); }
};

// The balance, and the reward window, which is dimmed once it has run out.
class SelectedNftUpdater : public SelectedNftView {
public:
    Ref<Text> windowTitle;
    Ref<Text> windowValue;
    Ref<Text> balance;

private:
    void Show(const NftData& record) override;
};

// Drives the text on its own object, and follows rewards too.
class NftBalanceBehaviour : public SelectedNftView {
    void OnCreate() override;
    void Show(const NftData& record) override { UpdateNftQEXBalance(record.nftBalance); }
    void UpdateNftQEXBalance(const std::string& qexTokenBalance);
};

// Drives the text on its own object.
class WalletAddressBehaviour : public Component {
    void OnCreate() override;
};

}  // namespace vestiq
