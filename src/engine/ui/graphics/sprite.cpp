/*
 * Makes sprites from textures, bitmaps or paint functions and finds their texture coordinates. A
 * painted sprite has no texture of its own: OuterUv fetches a picture of the size asked for from
 * the shared atlas, under a source number taken on first use.
 */
#include "engine/ui/graphics/sprite.h"

#include <map>
#include <stdexcept>

#include "engine/core/shared.h"
#include "engine/ui/graphics/atlas.h"
#include "engine/ui/text/fonts.h"

namespace vestiq {
namespace {

constexpr float kLargestPainted = 512;
constexpr float kEmojiPoints = 48;

struct EmojiSprites : std::map<std::string, SpriteRef> {};

Size PaintedSize(Vec2 pixels) { return {glm::clamp(glm::round(pixels), 1.0f, kLargestPainted)}; }

}  // namespace

SpriteRef Sprite::Painted(Vec2 size, Paint paint, Insets border) {
    return std::make_shared<Sprite>(Sprite{.size = size, .border = border, .packed = true, .paint = std::move(paint)});
}

SpriteRef Sprite::FromTexture(TextureRef texture, Insets border) {
    Vec2 size(texture->raster.Extent());
    return std::make_shared<Sprite>(
        Sprite{.size = size, .border = border, .texture = texture, .textureRect = {{}, size}});
}

SpriteRef Sprite::FromBitmap(const Bitmap& bitmap) {
    // The function owns the raster, so the bitmap need not outlive this call.
    return Painted(bitmap.size, [raster = Raster(bitmap)](Size pixels) { return raster.Resized(pixels); });
}

TextureRef Sprite::GetTexture() const { return paint ? Shared<Atlas>().GetTexture() : texture; }

Rect Sprite::OuterUv(Vec2 pixels) const {
    if (!paint)
        return {textureRect.min / Vec2(texture->raster.Extent()), textureRect.max / Vec2(texture->raster.Extent())};
    Atlas& atlas = Shared<Atlas>();
    if (source == 0) source = atlas.NewSource();
    Size whole = PaintedSize(pixels);
    // The key holds the width above the low 16 bits and the height in them. PaintedSize keeps both
    // at 512 or less, so they cannot overlap.
    return atlas
        .Find({source, static_cast<uint64_t>(whole.x << 16 | whole.y)}, [&] { return Atlas::Picture{paint(whole)}; })
        .uv;
}

Rect Sprite::InnerUv(const Rect& outer) const {
    // `outer` covers only the stored part. With a size of 100, a border of 20 and a padding of 5
    // on the left alone, the inner edge lies 15/95 of the way in.
    Vec2 perPixel = outer.Extent() / glm::max(size - padding.Total(), 1.0f);
    return {outer.min + (border.low - padding.low) * perPixel, outer.max - (border.high - padding.high) * perPixel};
}

float Sprite::AlphaAt(Vec2 point) const {
    // This paints the picture anew on each call.
    if (paint) return paint(PaintedSize(size)).AlphaAt(point / glm::max(size, 1.0f));
    if (!texture->readable) throw std::runtime_error("The texture is not readable.");
    return texture->raster.AlphaAt((textureRect.min + point) / Vec2(texture->raster.Extent()));
}

SpriteRef EmojiSprite(const std::string& emoji) {
    if (emoji.empty()) return nullptr;
    // Later calls for the same emoji share one sprite, and so one source number in the atlas.
    SpriteRef& sprite = Shared<EmojiSprites>()[emoji];
    if (!sprite)
        sprite = Sprite::Painted(Vec2(kEmojiPoints),
                                 [emoji](Size pixels) { return Shared<Fonts>().PaintEmoji(emoji, pixels); });
    return sprite;
}

}  // namespace vestiq
