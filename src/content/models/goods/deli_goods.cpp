/*
 * Models deli goods and lists them beside their sprites in a static table, which DeliGoods returns
 * as a view. Bodies are mostly turned profiles; where a color changes, the next profile begins at
 * the exact point where the previous one ended, so the surface stays closed.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

using namespace paint;

constexpr Color kCheese = Color::Hex(0xFFD54F);
constexpr Color kCocoa = Color::Hex(0x6B4028);

Mesh Chestnut() {
    return Leaning(Lathe({{0.14f, 0}, {0.23f, 0.11f}}, paper, 8) +
                   Lathe({{0.23f, 0.11f}, {0.21f, 0.24f}, {0.08f, 0.36f}, {0, 0.45f}}, Color::Hex(0x8E4A28), 8));
}

Mesh Mushroom() {
    Mesh spot = Disc(0.05f, kWhite, 5).At(0, 0.265f, 0);
    // The spots sit 0.005 above the dome, and turning one by 50 degrees about the dome's centre
    // slides it down the surface. Cap and spots are flattened together afterwards, which keeps the
    // spots on the curve.
    Mesh cap = Dome(0.26f, red, 9) + spot + Around(spot.Turned(50, 0, 0), 5);
    return Leaning(Cone(0.12f, 0.24f, cream, 7, 0.09f) + cap.Scaled(1, 0.8f, 1).At(0, 0.2f, 0));
}

Mesh Milkshake() {
    return Lathe({{0.13f, 0}, {0.18f, 0.2f}}, blue, 8) + Lathe({{0.18f, 0.2f}, {0.2f, 0.42f}}, kWhite, 8) +
           Dome(0.19f, cream, 8).Scaled(1, 0.6f, 1).At(0, 0.42f, 0) +
           Cylinder(0.025f, 0.3f, red, 4).Turned(0, 0, -18).At(0, 0.45f, 0);
}

Mesh Cheese() {
    // The hole already carries its height of 0.265, just over the 0.26 thick wedge; the later
    // shifts add only x and z.
    Mesh hole = Disc(0.055f, kCheese.Shaded(0.8f), 6).At(0, 0.265f, 0);
    return Prism({{-0.36f, -0.16f}, {0.3f, -0.18f}, {0.32f, 0.06f}, {0.2f, 0.26f}}, 0.26f, kCheese) +
           hole.At(0.15f, 0, 0.08f) + hole.At(-0.06f, 0, -0.07f) + hole.At(0.2f, 0, -0.09f);
}

Mesh HoneyPot() {
    return Lathe({{0.14f, 0}, {0.24f, 0.14f}, {0.22f, 0.28f}, {0.15f, 0.35f}}, orange, 8) +
           Cylinder(0.18f, 0.07f, gold, 8).At(0, 0.34f, 0) +
           Cylinder(0.03f, 0.26f, bark, 4).Turned(0, 0, -22).At(0, 0.38f, 0);
}

Mesh Chocolate() {
    Mesh squares = Repeated(Repeated(Box({0.16f, 0.11f, 0.15f}, kCocoa), 2, {0.19f, 0, 0}), 2, {0, 0, 0.18f});
    Mesh wrapper = Box({0.42f, 0.12f, 0.42f}, purple) + Box({0.43f, 0.13f, 0.07f}, silver).At(0, 0, 0.2f);
    // Bare squares and wrapper are laid end to end along z while flat, then tilted as one bar.
    return (squares.At(0, 0, 0.24f) + wrapper.At(0, 0, -0.18f)).Turned(-22, 0, 0).At(0, 0.2f, 0);
}

Mesh Pie() {
    // Three parallel strips plus the same three turned by 90 degrees make the grid. It lies
    // between the filling at 0.16 and the rim at 0.18, and its corners stay within the filling's
    // radius of 0.3.
    Mesh lattice = Repeated(Tile({0.46f, 0.06f}, paper), 3, {0, 0, 0.15f});
    return Lathe({{0.24f, 0}, {0.33f, 0.16f}}, teal, 10) + Ring(0.25f, 0.34f, paper, 10).At(0, 0.18f, 0) +
           Disc(0.3f, red.Shaded(0.8f), 10).At(0, 0.16f, 0) + (lattice + lattice.Turned(0, 90, 0)).At(0, 0.17f, 0);
}

Mesh Fondue() {
    Mesh fork = (Cylinder(0.02f, 0.4f, silver, 4) + Cylinder(0.04f, 0.14f, bark, 4).At(0, 0.4f, 0)).Turned(0, 0, -24);
    // The cheese stops just below the pot's lip, and both forks start under its surface at 0.34.
    return Cone(0.22f, 0.14f, coal, 6, 0.12f) + Lathe({{0.18f, 0.14f}, {0.32f, 0.24f}, {0.33f, 0.42f}}, leaf, 10) +
           Disc(0.32f, kCheese, 10).At(0, 0.41f, 0) + fork.At(0.06f, 0.34f, 0).Paired();
}

}  // namespace

std::span<const Good> DeliGoods() {
    static const Good kGoods[] = {{"🌰", Chestnut},       {"🍄", Mushroom},      {"🥛", Milkshake},
                                  {"🧀", Cheese, {3, 2}}, {"🍯", HoneyPot},      {"🍫", Chocolate, {4, 1}},
                                  {"🥧", Pie, {3, 2}},    {"🫕", Fondue, {3, 1}}};
    return kGoods;
}

}  // namespace vestiq
