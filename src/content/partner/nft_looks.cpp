/*
 * Builds the NFT visuals that the panel and the widgets share: the framed portrait of the selected
 * NFT and the tile for the NFT list. Both use one framed picture helper and the same default
 * picture. Nothing is loaded here: the portrait leaves its picture to a ProfilePictureBehaviour,
 * and the tile hands its spinner, picture, empty texts and hidden selection marker to an
 * NftImageBehaviour.
 */
#include "content/partner/nft_looks.h"

#include <cmath>

#include "zentara/panel/nft_image_behaviour.h"
#include "zentara/panel/selected_nft_views.h"
#include "zentara/panel/zentara_rotate_behaviour.h"

namespace vestiq {

namespace {

SpriteRef DefaultPicture() { return EmojiSprite("🎭"); }

// The frame lies over the picture's edge, which rounds its corners.
Ref<Image> FramedPicture(Ref<Object> parent, float size, Color ground) {
    // The rim is a sixteenth of the side, rounded to a whole number: a size of 200 gives 12.5, so
    // 13, and a picture of 200 - 26 = 174. The outline is one unit thicker than the rim, so it
    // overlaps the picture and leaves no gap.
    float rim = std::round(size / 16);
    auto frame = Element::Create("portrait", parent);
    Place(frame).Sized(size, size);
    auto picture = Symbol(frame, DefaultPicture(), size - 2 * rim);
    Sheet("frame", frame)->Add<Image>(sprites::Outline(3 * rim, rim + 1), ground);
    return picture;
}

Ref<Text> Figure(Ref<Object> parent, const std::string& emoji, const TextStyle& style) {
    auto row = Row(parent, 5);
    Icon(row, emoji, style.size + 2);
    return Label(row, "", style);
}

Ref<Object> SelectionMarker(Ref<Object> tile) {
    auto marker = Sheet("selected", tile);
    marker->SetActive(false);
    marker->Add<Image>(sprites::Outline(theme::cardRadius, 5), theme::green);
    auto badge = Symbol(marker, sprites::Disc(36), 36, theme::green)->GetObject();
    Place(badge).At(anchor::topRight, {-1, -1});
    Symbol(badge, sprites::Tick(), 20);
    return marker;
}

}  // namespace

Ref<Object> Sheet(std::string name, Ref<Object> parent) {
    return Place(Element::Create(std::move(name), parent)).Fill().GetObject();
}

Ref<Object> SelectedPortrait(Ref<Object> parent, float size, Color ground) {
    // The helper gives back the picture, which the behaviour has to sit on, so the frame to return
    // is its parent.
    auto picture = FramedPicture(parent, size, ground)->GetObject();
    picture->Add<ProfilePictureBehaviour>()->defaultPicture = DefaultPicture();
    return picture->Parent();
}

Ref<Object> NftTile(Ref<Object> parent) {
    auto card = Named(Column(parent, 0, 6), "nft" + std::to_string(parent->ChildCount()));
    Place(card).Height(200);
    AsButton(card, theme::white);

    auto tile = card->Add<NftImageBehaviour>();
    tile->loadingPart = Symbol(card, sprites::Spinner(), 52, theme::purple)->GetObject();
    tile->loadingPart->Add<ZentaraRotateBehaviour>()->rotationSpeed = 300;
    tile->loadedPart = Column(card, 1);
    tile->picture = FramedPicture(tile->loadedPart, 124, theme::white);
    tile->defaultPicture = DefaultPicture();
    tile->balanceText = Figure(tile->loadedPart, kTokenEmoji, theme::Ink(21));
    tile->rewardWindowText = Figure(tile->loadedPart, "⏳", theme::Soft(16));
    tile->selectionMarker = SelectionMarker(card);
    return card;
}

}  // namespace vestiq
