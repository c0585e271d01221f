/*
 * Models baked goods from simple solids and lists them in a table that pairs a sprite with the
 * function that builds its mesh. BakedGoods only hands out the table; the entries hold functions,
 * so no mesh is built by asking for it. The small helpers add surface details, and their heights
 * have to sit just above the surface they decorate.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

constexpr Color kCrust = Color::Hex(0xE0923C);
constexpr Color kCrumb = Color::Hex(0xFCE0A4);
constexpr Color kChocolate = Color::Hex(0x5E3823);

// Squashing a disc to 0.3 in x gives a slim oval, which is slanted before it is repeated. The
// height must clear the crust: Loaf passes 0.405 for a top at 0.16 + 0.24 = 0.4.
Mesh Slashes(int count, float gap, float length, float height) {
    return Repeated(Disc(length / 2, kCrumb, 6).Scaled(0.3f, 1, 1).Turned(0, 25, 0), count, {gap, 0, 0})
        .At(0, height, 0);
}

Mesh Cherry(float height) { return Sphere(0.07f, paint::red, 5).At(0, height, 0); }

Mesh Loaf() {
    return Box({0.58f, 0.22f, 0.36f}, kCrumb) + Box({0.66f, 0.24f, 0.46f}, kCrust, 0.11f).At(0, 0.16f, 0) +
           Slashes(3, 0.16f, 0.26f, 0.405f);
}

Mesh Baguette() {
    // The radius of 0 at both ends closes the tube to a point. The slashes are added before the
    // turn so that they follow the stick.
    Mesh stick = Tube({{{-0.58f, 0, 0}, 0}, {{-0.48f, 0, 0}, 0.12f}, {{0.48f, 0, 0}, 0.12f}, {{0.58f, 0, 0}, 0}},
                      Color::Hex(0xEDA94E), 6);
    return (stick + Slashes(4, 0.24f, 0.2f, 0.122f)).Turned(0, -72, 0).At(0, 0.16f, 0);
}

Mesh Croissant() {
    auto roll = [](float radius, Color color) { return Sphere(radius, color, 6).Scaled(0.7f, 1, 1.15f); };
    // One horn is modelled on the right and mirrored by Paired; the middle roll is added
    // afterwards so that it isn't doubled.
    Mesh horn = roll(0.14f, kCrust).Turned(0, 28, 0).At(0.16f, 0.13f, 0.03f) +
                Cone(0.11f, 0.28f, Color::Hex(0xF2B052), 5).Turned(90, 150, 0).At(0.22f, 0.1f, -0.02f);
    return roll(0.18f, Color::Hex(0xF7BC5E)).At(0, 0.16f, 0.08f) + horn.Paired();
}

Mesh Pretzel() {
    std::vector<TubePoint> knot;
    // These points trace half of the knot. Those at x = 0 meet their mirror images, and the last
    // one crosses to negative x so that the strands overlap. The first entry spells out Vec2
    // because bare nested braces give the loop no type to deduce.
    for (Vec2 point :
         {Vec2(0, -0.22f), {0.19f, -0.17f}, {0.3f, 0.02f}, {0.24f, 0.2f}, {0.09f, 0.2f}, {0, 0.05f}, {-0.16f, -0.2f}}) {
        knot.push_back({{point.x, 0, point.y}, 0.06f});
    }
    return Tube(knot, Color::Hex(0xE39445), 4).Paired().Turned(-20, 0, 0).At(0, 0.18f, 0);
}

Mesh Cookie() {
    Mesh chip = Disc(0.045f, kChocolate, 5).At(0, 0.095f, 0);
    return (Cylinder(0.26f, 0.09f, Color::Hex(0xF0C07A), 9, 0.03f) + Around(chip.At(0.15f, 0, 0), 4) +
            chip.At(0.01f, 0, 0.02f))
        .Turned(-20, 0, 0)
        .At(0, 0.12f, 0);
}

Mesh Doughnut() {
    Mesh icing = Lathe({{0.27f, 0.1f}, {0.23f, 0.18f}, {0.14f, 0.18f}, {0.08f, 0.08f}}, paint::pink, 10);
    // The sprinkles lie at radius 0.185, on the flat top of the icing between 0.14 and 0.23.
    return Lathe({{0.22f, 0}, {0.27f, 0.1f}}, kCrust, 10).At(0, 0.04f, 0) +
           (icing + Around(Tile({0.07f, 0.03f}, kWhite).At(0, 0.185f, 0.185f), 5)).At(0, 0.04f, 0);
}

Mesh Cupcake() {
    return Lathe({{0.15f, 0}, {0.22f, 0.24f}}, paint::purple, 8).Faceted() +
           Lathe({{0.25f, 0.23f}, {0.22f, 0.34f}, {0.15f, 0.37f}, {0.12f, 0.46f}, {0, 0.52f}}, Color::Hex(0xFFF0F6),
                 8) +
           Cherry(0.55f);
}

Mesh Cake() {
    // The tiers build on each other's tops: body to 0.24, icing to 0.34, candle to 0.56, then the
    // flame. A change in one height shifts all those above it.
    return Disc(0.38f, kWhite, 10).At(0, 0.06f, 0) + Lathe({{0.31f, 0}, {0.31f, 0.24f}}, kChocolate, 10) +
           Cylinder(0.32f, 0.1f, Color::Hex(0xFFD9E4), 10).At(0, 0.24f, 0) +
           Around(Cone(0.06f, 0.11f, paint::red, 4).At(0.22f, 0.34f, 0), 6) +
           Cylinder(0.03f, 0.22f, paint::blue, 4).At(0, 0.34f, 0) +
           Cone(0.05f, 0.13f, paint::yellow, 4).At(0, 0.56f, 0);
}

}  // namespace

std::span<const Good> BakedGoods() {
    // The array is static, so the returned span stays valid after the call. Entries without a
    // third value use the default of Good.
    static const Good kGoods[] = {{"🍞", Loaf, {3, 2}},    {"🥖", Baguette, {6, 1}}, {"🥐", Croissant, {3, 2}},
                                  {"🥨", Pretzel, {3, 2}}, {"🍪", Cookie},           {"🍩", Doughnut},
                                  {"🧁", Cupcake},         {"🎂", Cake, {3, 1}}};
    return kGoods;
}

}  // namespace vestiq
