#pragma once

#include <functional>
#include <memory>

#include "engine/ui/graphics/texture.h"
#include "engine/ui/layout/insets.h"

namespace vestiq {

struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

// A picture for the interface: either part of a texture, or painted into the atlas at whatever size it is shown.
struct Sprite {
    using Paint = std::function<Raster(Size pixels)>;

    static SpriteRef Painted(Vec2 size, Paint paint, Insets border = {});
    static SpriteRef FromTexture(TextureRef texture, Insets border = {});
    // A picture such as a downloaded one. It is scaled smoothly, and shown at up to 512 pixels a side.
    static SpriteRef FromBitmap(const Bitmap& bitmap);

    // All three in the sprite's own pixels. The padding is a clear margin that the texture does not store.
    Vec2 size;
    Insets border;
    Insets padding;
    float pixelsPerUnit = 100;

    TextureRef texture;
    // The stored part, in pixels of the texture.
    Rect textureRect;
    // It shares its texture with others.
    bool packed = false;
    // Holds the sprite's alpha, in its own alpha channel, when `texture` does not.
    TextureRef alphaTexture;

    Paint paint;

    TextureRef GetTexture() const;
    // Where it lies in its texture when it is shown `pixels` large.
    Rect OuterUv(Vec2 pixels) const;
    // The part of `outer` inside the border.
    Rect InnerUv(const Rect& outer) const;
    // The alpha at a point given in the sprite's pixels. Throws when the texture is not readable.
    float AlphaAt(Vec2 point) const;

    // Its number in the atlas, from when it is first shown.
    mutable uint64_t source = 0;
};

// The picture of an emoji such as "🍎", 48 points square; null for an empty text.
SpriteRef EmojiSprite(const std::string& emoji);

}  // namespace vestiq
