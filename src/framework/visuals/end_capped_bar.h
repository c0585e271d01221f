#pragma once

#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// A progress bar whose ends are the two halves of a sprite, at their own size, with the middle stretched between.
// One pixel of the sprite is one point.
class EndCappedBar : public FillGraphic {
public:
    enum class EFillType {
        Shaped,        // The whole bar, caps and all, is as wide as the fill. It grows from the element's pivot.
        StraightLine,  // The bar is laid out at full width and cut off at the fill.
    };

    explicit EndCappedBar(const SpriteRef& sprite = nullptr, Color tint = kWhite);

    void SetTint(Color tint) { material.color = tint; }
    EFillType FillType() const { return fillType; }
    void SetFillType(EFillType value) { Change(fillType, value); }

protected:
    void OnPopulateMesh(UiMesh& toFill) override;

private:
    // The four edges of three cells along an axis, and where each lies in the sprite, from 0 to 1.
    struct Stops {
        std::array<float, 4> at;
        std::array<float, 4> share;
    };

    Stops Capped(int axis, float length) const;
    Stops CutStraight(float width) const;

    EFillType fillType = EFillType::Shaped;
};

}  // namespace vestiq
