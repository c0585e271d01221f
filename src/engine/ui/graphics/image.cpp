/*
 * Chooses how a sprite fills its element, and leaves the geometry to ImageMesh. The same ImageMesh
 * maps a tap back to a place on the sprite, so that its alpha can decide whether the tap counts.
 * Sizes in sprite pixels become points by dividing by PixelsPerUnit.
 */
#include "engine/ui/graphics/image.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image_mesh.h"

namespace vestiq {

Image::Image(const SpriteRef& sprite, Color color) {
    SetSprite(sprite);
    SetColor(color);
    if (HasBorder()) type = Type::Sliced;
}

void Image::OnCreate() {
    // The straight methods have two origins and the radial ones four, so an origin of 3 is reset
    // to 0 for Horizontal.
    int origins = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical ? 2 : 4;
    if (fillOrigin < 0 || fillOrigin >= origins) fillOrigin = 0;
}

void Image::SetFillMethod(FillMethod value) {
    // Change has already asked for a new mesh, so the origin can be written directly.
    if (Change(fillMethod, value)) fillOrigin = 0;
}

bool Image::HasBorder() const { return OverrideSprite() && OverrideSprite()->border.Total() != Vec2(); }

float Image::PixelsPerUnit() const {
    return OverrideSprite() ? OverrideSprite()->pixelsPerUnit / Canvas::kReferencePixelsPerUnit : 1;
}

void Image::SetNativeSize() {
    if (!OverrideSprite()) return;
    GetElement().anchorMax = GetElement().anchorMin;
    GetElement().size = OverrideSprite()->size / PixelsPerUnit();
    SetDirty();
}

Vec2 Image::PreferredSize() const {
    const SpriteRef& sprite = OverrideSprite();
    if (!sprite) return {};
    // Sliced and tiled images ask only for room for their borders: 20 pixels of border at 2 pixels
    // to a point make 10 points.
    return (type == Type::Sliced || type == Type::Tiled ? sprite->border.Total() : sprite->size) / PixelsPerUnit();
}

void Image::OnPopulateMesh(UiMesh& toFill) {
    if (!OverrideSprite()) return Graphic::OnPopulateMesh(toFill);
    ImageMesh mesh(*this);
    switch (type) {
        case Type::Simple:
            return mesh.GenerateSimpleSprite(toFill, preserveAspect);
        case Type::Sliced:
            return mesh.GenerateSlicedSprite(toFill);
        case Type::Tiled:
            return mesh.GenerateTiledSprite(toFill);
        case Type::Filled:
            return mesh.GenerateFilledSprite(toFill, preserveAspect);
    }
}

bool Image::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    // Alpha does not exceed 1, so no tap could reach such a threshold.
    if (alphaHitTestMinimumThreshold > 1) return false;
    if (!OverrideSprite()) return true;
    const Rect& rect = GetElement().LocalRect();
    Vec2 local = GetElement().ToScreen().Undo(screenPoint) - rect.min;
    // The sum is not finite if either coordinate is infinite or NaN, so one test covers both.
    if (rect.IsEmpty() || !std::isfinite(local.x + local.y)) return false;
    try {
        return OverrideSprite()->AlphaAt(ImageMesh(*this).MapCoordinate(local)) >= alphaHitTestMinimumThreshold;
    } catch (const std::exception& failure) {
        Log::Error(
            "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. {} "
            "Also make sure to disable sprite packing for this sprite.",
            failure.what());
        // When the alpha cannot be read, the whole rectangle takes taps.
        return true;
    }
}

}  // namespace vestiq
