#pragma once

#include "engine/ui/layout/element.h"

namespace vestiq {

// Lines up its element's children in a row from the left, or in a column from the top. Children that grow share what
// the others leave; in a row that is too narrow, those without a set width give way.
class Stack : public Component, public IArrangement {
public:
    enum class Direction { Row, Column };

    explicit Stack(Direction direction, float spacing = 0, Insets padding = {})
        : direction(direction), spacing(spacing), padding(padding), stretch(direction == Direction::Column) {}

    Direction direction;
    float spacing;
    Insets padding;
    // Where the children go when there is room to spare.
    Vec2 align = anchor::centre;
    // Children without a set size fill the stack's other direction.
    bool stretch;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    void OnCreate() override { element = Get<Element>(); }

    const std::vector<Ref<Element>>& Children() const { return element->GetParts().flowing; }
    float Gaps() const;
    float WidthInColumn(const Element& child, float room) const;
    // Fills `lengths` for a stack of this inner size, and returns the room that is left.
    float ShareOut(Vec2 room);

    Ref<Element> element;
    std::vector<float> lengths;
};

}  // namespace vestiq
