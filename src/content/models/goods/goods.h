#pragma once

#include <span>
#include <string_view>

#include "engine/mesh/mesh.h"

namespace vestiq {

// The model of something that a store sells.
struct Good {
    // The emoji of the item it belongs to.
    std::string_view sprite;
    // One piece, about 0.55 across, standing on the origin with its best side to the viewer. A stall shows several, so
    // it should keep to about 200 triangles.
    Mesh (*model)();
    // How many pieces lie across a stall, and how many deep.
    Size layout{4, 2};
};

// Tips a tall piece back, so that its outline shows from above.
inline Mesh Leaning(const Mesh& piece) { return piece.Turned(38, 0, 0).At(0, 0.08f, -0.18f); }

// Each store's range, which goods.cpp lists.
std::span<const Good> Produce();
std::span<const Good> BakedGoods();
std::span<const Good> Ices();
std::span<const Good> BeachGoods();
std::span<const Good> DeliGoods();
std::span<const Good> SkiGoods();
std::span<const Good> Toys();
std::span<const Good> Gadgets();

// An item with no model of its own comes gift-wrapped.
const Good& GoodFor(std::string_view sprite);

}  // namespace vestiq
