/*
 * Assembles eight desserts and drinks from simple solids and pairs each with its emoji. Ices()
 * returns a view of that list, whose entries hold builder functions rather than finished meshes,
 * so geometry is made when a builder is called. The pieces are built up from about y = 0, with
 * their front towards negative z.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

using namespace paint;

constexpr Color kWafer = Color::Hex(0xEDB263);
constexpr Color kVanilla = Color::Hex(0xFFF3C9);

Mesh Straw(Color color) { return Cylinder(0.025f, 0.34f, color, 4).Turned(0, 0, -16); }

Mesh IceCone() {
    // The swirl starts 0.2 wide at height 0.34, outside and below the wafer's rim of 0.17 at 0.36,
    // so no gap shows. Faceted acts before the swirl is added and leaves it alone.
    Mesh swirl =
        Lathe({{0.2f, 0.34f}, {0.21f, 0.43f}, {0.14f, 0.48f}, {0.14f, 0.56f}, {0.07f, 0.6f}, {0, 0.72f}}, kVanilla, 8);
    return Leaning(Lathe({{0, 0}, {0.17f, 0.36f}}, kWafer, 8).Faceted() + swirl);
}

Mesh Lollipop() {
    Mesh sweet = Cylinder(0.23f, 0.07f, purple, 10) + Ring(0.09f, 0.16f, kWhite, 10).At(0, 0.075f, 0);
    return Cylinder(0.025f, 0.3f, kWhite, 4) + sweet.Turned(-55, 0, 0).At(0, 0.44f, 0.04f);
}

Mesh SnowCone() {
    return Lathe({{0.11f, 0}, {0.24f, 0.22f}}, kWhite, 8) + Dome(0.23f, glass, 8).At(0, 0.22f, 0) +
           Dome(0.24f, blue, 8, 55).At(0, 0.22f, 0);
}

Mesh Smoothie() {
    return Lathe({{0.13f, 0}, {0.19f, 0.42f}}, red, 8) + Cylinder(0.205f, 0.05f, kWhite, 8).At(0, 0.42f, 0) +
           Straw(yellow).At(0, 0.42f, 0);
}

Mesh Coconut() {
    Mesh half = Lathe({{0, 0}, {0.19f, 0.07f}, {0.26f, 0.27f}}, bark, 9) + Ring(0.21f, 0.26f, bark, 9).At(0, 0.27f, 0);
    return half + Disc(0.215f, kWhite, 9).At(0, 0.265f, 0) + Straw(pink).At(0.03f, 0.2f, 0);
}

Mesh Waffle() {
    // The inner call lays three dents along x at -0.14, 0 and 0.14, and the outer one repeats that
    // row along z, which makes nine.
    Mesh dents = Repeated(Repeated(Tile({0.09f, 0.09f}, kWafer.Shaded(0.78f)), 3, {0.14f, 0, 0}), 3, {0, 0, 0.14f});
    return (Box({0.5f, 0.1f, 0.5f}, kWafer) + dents.At(0, 0.105f, 0) + Box({0.13f, 0.16f, 0.13f}, yellow))
        .Turned(-16, 0, 0)
        .At(0, 0.1f, 0);
}

Mesh Pudding() {
    return Disc(0.32f, teal, 10).At(0, 0.05f, 0) + Lathe({{0.25f, 0.05f}, {0.18f, 0.28f}}, yellow, 9) +
           Cone(0.185f, 0.07f, bark, 9, 0.16f).At(0, 0.27f, 0);
}

Mesh Sundae() {
    Mesh bowl = Lathe({{0.14f, 0}, {0.04f, 0.08f}, {0.2f, 0.18f}, {0.29f, 0.3f}}, glass, 8);
    return bowl + Dome(0.17f, pink, 7).At(-0.11f, 0.28f, -0.04f) + Dome(0.17f, kVanilla, 7).At(0.11f, 0.28f, -0.04f) +
           Dome(0.17f, bark, 7).At(0, 0.36f, 0.08f) + Sphere(0.06f, red, 5).At(0, 0.56f, 0.04f);
}

}  // namespace

std::span<const Good> Ices() {
    // Static, because the returned span points into this array and owns nothing.
    static const Good kGoods[] = {{"🍦", IceCone}, {"🍭", Lollipop}, {"🍧", SnowCone},        {"🥤", Smoothie},
                                  {"🥥", Coconut}, {"🧇", Waffle},   {"🍮", Pudding, {3, 2}}, {"🍨", Sundae, {3, 2}}};
    return kGoods;
}

}  // namespace vestiq
