#pragma once

#include "engine/ui/layout/element.h"

namespace vestiq {

// Puts its element's children in columns of equal width, from the top left. A row is as tall as its tallest cell.
class Grid : public Component, public IArrangement {
public:
    explicit Grid(int columns, float spacing = 0, Insets padding = {})
        : columns(columns), spacing(spacing), padding(padding) {}

    int columns;
    float spacing;
    Insets padding;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    void OnCreate() override { element = Get<Element>(); }

    const std::vector<Ref<Element>>& Cells() const { return element->GetParts().flowing; }
    size_t Columns() const { return columns > 0 ? columns : 1; }
    float CellWidth(float width) const;
    float RowHeight(size_t first, float cellWidth) const;

    Ref<Element> element;
};

}  // namespace vestiq
