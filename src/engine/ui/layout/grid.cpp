/*
 * Lays out flowing children row by row in equal columns. The width of the grid fixes the cell
 * width, and that width fixes each row's height. PreferredHeight and Arrange use the same two
 * helpers, so the height asked for matches the rows placed.
 */
#include "engine/ui/layout/grid.h"

#include <algorithm>

namespace vestiq {

float Grid::CellWidth(float width) const {
    // One spacing is added because n columns have n - 1 gaps. Width 340, padding 10 a side,
    // spacing 10 and 3 columns give 330 / 3 - 10 = 100.
    return (width - padding.Total().x + spacing) / static_cast<float>(Columns()) - spacing;
}

float Grid::RowHeight(size_t first, float cellWidth) const {
    float height = 0;
    // The last row may be short, so the end is capped at the number of cells.
    for (size_t i = first; i < std::min(first + Columns(), Cells().size()); ++i) {
        height = std::max(height, Cells()[i]->PreferredHeight(cellWidth));
    }
    return height;
}

float Grid::PreferredWidth() {
    float widest = 0;
    for (const auto& cell : Cells()) widest = std::max(widest, cell->PreferredWidth());
    return padding.Total().x + (widest + spacing) * static_cast<float>(Columns()) - spacing;
}

float Grid::PreferredHeight(float width) {
    float height = 0;
    for (size_t first = 0; first < Cells().size(); first += Columns())
        height += RowHeight(first, CellWidth(width)) + spacing;
    // Takes off the gap after the last row; an empty grid would otherwise come out negative.
    return padding.Total().y + std::max(0.0f, height - spacing);
}

void Grid::Arrange(const Rect& area) {
    Rect inner = padding.Shrink(area);
    Vec2 extent(CellWidth(area.Width()), 0);
    // Starts one spacing above the top, which the first row takes off again.
    Vec2 corner(inner.min.x, inner.max.y + spacing);
    for (size_t i = 0; i < Cells().size(); ++i) {
        if (i % Columns() == 0) {
            extent.y = RowHeight(i, extent.x);
            corner = {inner.min.x, corner.y - spacing - extent.y};
        }
        element->PlaceChild(*Cells()[i], {corner, corner + extent});
        corner.x += extent.x + spacing;
    }
}

}  // namespace vestiq
