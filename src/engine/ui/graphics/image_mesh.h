#pragma once

#include "engine/ui/graphics/image.h"

namespace vestiq {

// The geometry of an image that has a sprite, for each of its types.
class ImageMesh {
public:
    explicit ImageMesh(const Image& image);

    void GenerateSimpleSprite(UiMesh& toFill, bool preserveAspect) const;
    void GenerateSlicedSprite(UiMesh& toFill) const;
    void GenerateTiledSprite(UiMesh& toFill) const;
    void GenerateFilledSprite(UiMesh& toFill, bool preserveAspect) const;

    // From a point measured from the rectangle's bottom left corner to the sprite's pixel that is drawn there.
    Vec2 MapCoordinate(Vec2 local) const;

private:
    Rect GetDrawingDimensions(bool preserveAspect) const;
    // The sprite's border in points, shrunk where the rectangle is too small for it.
    Insets GetAdjustedBorders() const;
    Rect UvAtOwnSize() const { return sprite.OuterUv(sprite.size / image.PixelsPerUnit() * density); }
    Vec2 LimitTiles(Vec2 span, Vec2 tile) const;
    void AddRadialParts(UiMesh& toFill, const Rect& area, const Rect& uv) const;

    const Image& image;
    const Sprite& sprite;
    Rect rect;
    float density;
    Color color;
};

}  // namespace vestiq
