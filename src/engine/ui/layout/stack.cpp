/*
 * Lays out flowing children along one line. ShareOut settles their lengths along the stack and
 * leaves them in `lengths`, in the order of the children; PreferredHeight of a row and Arrange
 * both call it before reading them. Lengths across the stack are worked out for each child as it
 * is placed.
 */
#include "engine/ui/layout/stack.h"

#include <algorithm>

namespace vestiq {

// The empty case is apart because size() - 1 would wrap around to a huge number.
float Stack::Gaps() const { return Children().empty() ? 0 : spacing * static_cast<float>(Children().size() - 1); }

float Stack::WidthInColumn(const Element& child, float room) const {
    if (child.size.x > 0) return child.size.x;
    // A stretched child takes the whole room up to its maxSize; otherwise it keeps its preferred
    // width, cut to the room.
    return std::min(room, stretch ? child.maxSize.x : child.PreferredWidth());
}

float Stack::PreferredWidth() {
    float sum = Gaps(), widest = 0;
    for (const auto& child : Children()) {
        sum += child->PreferredWidth();
        widest = std::max(widest, child->PreferredWidth());
    }
    return padding.Total().x + (direction == Direction::Row ? sum : widest);
}

float Stack::PreferredHeight(float width) {
    float room = width - padding.Total().x;
    float height = direction == Direction::Row ? 0 : Gaps();
    // In a row the heights depend on the widths the children end up with, so those are shared out
    // first.
    if (direction == Direction::Row) ShareOut({room, 0});
    for (size_t i = 0; const auto& child : Children()) {
        height = direction == Direction::Row ? std::max(height, child->PreferredHeight(lengths[i++]))
                                             : height + child->PreferredHeight(WidthInColumn(*child, room));
    }
    return padding.Total().y + height;
}

float Stack::ShareOut(Vec2 room) {
    bool row = direction == Direction::Row;
    auto givesWay = [row](const Element& child) { return row && child.size.x <= 0; };
    float left = (row ? room.x : room.y) - Gaps(), shares = 0, yielding = 0;
    lengths.clear();
    for (const auto& child : Children()) {
        float length = 0;
        // A growing child starts from 0 instead of its preferred length, so its final length comes
        // from its share alone.
        if (child->grow <= 0)
            length = row ? child->PreferredWidth() : child->PreferredHeight(WidthInColumn(*child, room.x));
        lengths.push_back(length);
        left -= length;
        shares += child->grow;
        if (givesWay(*child)) yielding += length;
    }
    // Spare room is given only if someone grows, and a shortage is taken only as far as the
    // yielding children reach. Short by 30, children of 100 and 50 lose 20 and 10. A nonzero
    // `given` also means that the divisor used below is not zero.
    float given = left > 0 ? (shares > 0 ? left : 0) : std::max(left, -yielding);
    for (size_t i = 0; const auto& child : Children()) {
        if (given > 0) lengths[i] += given * child->grow / shares;
        if (given < 0 && givesWay(*child)) lengths[i] += given * lengths[i] / yielding;
        ++i;
    }
    return left - given;
}

void Stack::Arrange(const Rect& area) {
    Rect inner = padding.Shrink(area);
    Vec2 room = inner.Extent();
    float left = ShareOut(room);
    // What is left is split by `align`. It is negative when the children do not fit, so centred
    // ones then stick out at both ends.
    Vec2 cursor(inner.min.x + left * align.x, inner.max.y - left * (1 - align.y));
    for (size_t i = 0; const auto& child : Children()) {
        float length = lengths[i++];
        Vec2 extent, corner;
        if (direction == Direction::Row) {
            extent = {length, child->size.y > 0 ? child->size.y
                              : stretch         ? room.y
                                                : std::min(room.y, child->PreferredHeight(length))};
            corner = {cursor.x, inner.min.y + (room.y - extent.y) * align.y};
        } else {
            extent = {WidthInColumn(*child, room.x), length};
            corner = {inner.min.x + (room.x - extent.x) * align.x, cursor.y - length};
        }
        element->PlaceChild(*child, {corner, corner + extent});
        // Both coordinates move, but a row reads only x and a column only y, which runs downwards.
        cursor += Vec2(1, -1) * (length + spacing);
    }
}

}  // namespace vestiq
