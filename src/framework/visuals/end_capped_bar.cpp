/*
 * Builds the bar as a grid of nine cells. Capped finds the edges along one axis, CutStraight trims
 * those of the width at the fill, and OnPopulateMesh crosses both axes into quads.
 */
#include "framework/visuals/end_capped_bar.h"

#include <algorithm>

#include "framework/helpers.h"

namespace vestiq {

EndCappedBar::EndCappedBar(const SpriteRef& sprite, Color tint) {
    SetSprite(sprite);
    SetTint(tint);
    SetFillAmount(0);
}

// A bar shorter than the sprite shows only the outer part of each cap.
EndCappedBar::Stops EndCappedBar::Capped(int axis, float length) const {
    const Sprite& sprite = *OverrideSprite();
    float drawn = std::max(length - sprite.padding.Total()[axis], 0.0f);
    float start = sprite.padding.low[axis] - length * GetElement().pivot[axis];
    // For a sprite 20 wide without padding, a length of 100 gives caps of 10, each half the
    // sprite. A length of 12 gives caps of 6, a share of 0.3, and no middle.
    float cap = std::min(drawn, sprite.size[axis]) / 2;
    float share = cap / sprite.size[axis];
    return {{start, start + cap, start + drawn - cap, start + drawn}, {0, share, 1 - share, 1}};
}

// For a sprite 20 wide and a drawn width of 100, a fill of 0.95 cuts at 95. That is 15 into the
// last 20, so the right edge samples the sprite at 0.75.
EndCappedBar::Stops EndCappedBar::CutStraight(float width) const {
    Stops whole = Capped(0, width);
    float spriteWidth = OverrideSprite()->size.x, drawn = whole.at[3] - whole.at[0];
    float filled = drawn * FillAmount(), cut = whole.at[0] + filled;
    float intoLeftCap = Helpers::LMap(filled, 0, spriteWidth / 2, 0, 1);
    float intoLastStretch = Helpers::LMap(filled, drawn - spriteWidth, drawn, 0, 1);
    return {{whole.at[0], intoLeftCap < 1 ? cut : whole.at[1], intoLastStretch <= 0.5f ? cut : whole.at[2], cut},
            {0, intoLeftCap * whole.share[1], whole.share[2], intoLastStretch}};
}

void EndCappedBar::OnPopulateMesh(UiMesh& toFill) {
    const SpriteRef& sprite = OverrideSprite();
    // Capped divides by the sprite's size, so a size of 0 must not get there.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    Vec2 size = GetElement().LocalRect().Extent();
    Stops x = fillType == EFillType::Shaped ? Capped(0, size.x * FillAmount()) : CutStraight(size.x);
    Stops y = Capped(1, size.y);
    Rect uv = sprite->OuterUv(sprite->size * GetElement().Density());
    auto vertex = [&](uint32_t column, uint32_t row) {
        return UiMesh::Vertex{
            {x.at[column], y.at[row]}, glm::mix(uv.min, uv.max, Vec2(x.share[column], y.share[row])), GetColor()};
    };
    for (uint32_t quad = 0; quad < 9; ++quad) {
        for (uint32_t corner = 0; corner < 4; ++corner)
            toFill.vertices.push_back(vertex(quad % 3 + corner / 2, quad / 3 + corner % 2));
        // Counts from 0, so the mesh must come in empty.
        for (uint32_t corner : {0, 1, 2, 2, 1, 3}) toFill.indices.push_back(4 * quad + corner);
    }
}

}  // namespace vestiq
