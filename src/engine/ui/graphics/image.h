#pragma once

#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// Draws a sprite stretched, cut in nine, repeated or partly filled. Without a sprite it is a plain rectangle.
class Image : public FillGraphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // The fill origin is read as the one of these that belongs to the fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;
    // Sliced when the sprite has a border.
    explicit Image(const SpriteRef& sprite, Color color = kWhite);

    // Taps miss where the sprite's alpha is below this.
    float alphaHitTestMinimumThreshold = 0;

    Type GetType() const { return type; }
    void SetType(Type value) { Change(type, value); }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { Change(fillCenter, value); }
    FillMethod GetFillMethod() const { return fillMethod; }
    // Another method starts from its first origin.
    void SetFillMethod(FillMethod value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { Change(fillClockwise, value); }
    int FillOrigin() const { return fillOrigin; }
    template <class Origin>
    void SetFillOrigin(Origin value) {
        Change(fillOrigin, static_cast<int>(value));
    }
    // How far the sides of a filled image lean, as a fraction of its width.
    virtual float SlantAmount() const { return 0; }

    bool HasBorder() const;
    // Pixels of the sprite to a point.
    float PixelsPerUnit() const;
    // Gives the element the sprite's own size.
    void SetNativeSize();

    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight(float /*width*/) override { return PreferredSize().y; }
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

protected:
    void OnCreate() override;
    void OnPopulateMesh(UiMesh& toFill) override;

private:
    Vec2 PreferredSize() const;

    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    bool fillClockwise = true;
    int fillOrigin = 0;
};

}  // namespace vestiq
