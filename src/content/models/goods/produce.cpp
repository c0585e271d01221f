/*
 * Assembles eight kinds of fruit and vegetable from lathed profiles, tubes and prisms, and pairs
 * each with its emoji and stall layout. Leaf and Stalk are shared parts that a builder places on
 * top of its fruit. Long pieces are modelled upright along y and then laid down, so the order of
 * turning and moving matters: a turn is made about the origin, and the last At sets the height.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

Mesh Leaf(float length) {
    // The disc is moved by its own radius before it is turned, so the stem end stays at the origin
    // and callers can place the leaf by that end.
    return Disc(length / 2, paint::leaf, 6).Scaled(1, 1, 0.55f).At(length / 2, 0, 0).Turned(0, 20, 20);
}

Mesh Stalk(float height) {
    return Cone(0.03f, 0.13f, paint::bark, 3).At(0, height, 0) + Leaf(0.22f).At(0, height + 0.06f, 0);
}

Mesh Apple() {
    // The profile ends lower than its rim, 0.4 after 0.44, which makes a hollow for the stalk to
    // stand in.
    return Lathe({{0.1f, 0}, {0.24f, 0.14f}, {0.27f, 0.3f}, {0.17f, 0.44f}, {0, 0.4f}}, Color::Hex(0xF03E3A), 9) +
           Stalk(0.4f);
}

Mesh Bananas() {
    Mesh banana = Tube({{{-0.36f, 0, 0.17f}, 0.02f},
                        {{-0.25f, 0, 0}, 0.08f},
                        {{0, 0, -0.08f}, 0.1f},
                        {{0.25f, 0, 0}, 0.08f},
                        {{0.34f, 0, 0.2f}, 0.03f}},
                       paint::yellow, 5);
    return banana.At(0, 0.1f, -0.1f) + banana.At(0, 0.17f, 0.08f) +
           Box(Vec3(0.08f), paint::bark).At(0.34f, 0.12f, 0.2f);
}

Mesh Carrot() {
    Mesh top = Cone(0.02f, 0.32f, paint::leaf, 4, 0.075f);
    // Only the tilted copy is paired, which gives three tops: one straight and one to either side.
    Mesh tops = top + top.Turned(0, 0, 26).Paired();
    return (Lathe({{0, -0.55f}, {0.09f, -0.3f}, {0.16f, 0.2f}, {0, 0.3f}}, paint::orange, 7) + tops.At(0, 0.26f, 0))
        .Turned(78, 12, 0)
        .At(0, 0.2f, 0);
}

Mesh Grapes() {
    auto row = [](int count, float z, uint32_t color) {
        return Repeated(Sphere(0.115f, Color::Hex(color), 5), count, {0.19f, 0, 0}).At(0, 0.2f, z);
    };
    // Repeated centres each row, so the two grapes at x = -0.095 and 0.095 fall between the three
    // at -0.19, 0 and 0.19.
    return row(3, 0.15f, 0x8A4FDC) + row(2, -0.02f, 0xA36BF0).At(0, 0.04f, 0) + row(1, -0.19f, 0x8A4FDC) +
           Leaf(0.3f).At(-0.05f, 0.3f, 0.25f);
}

Mesh Pear() {
    return Lathe({{0.12f, 0}, {0.25f, 0.15f}, {0.21f, 0.33f}, {0.12f, 0.46f}, {0.09f, 0.6f}, {0, 0.65f}},
                 Color::Hex(0xB5DB45), 8) +
           Stalk(0.62f);
}

Mesh Aubergine() {
    Mesh body = Lathe({{0, -0.32f}, {0.15f, -0.26f}, {0.2f, -0.1f}, {0.12f, 0.25f}}, Color::Hex(0x61389E), 8);
    return (body + Lathe({{0.15f, 0.17f}, {0.11f, 0.3f}, {0.03f, 0.34f}, {0.03f, 0.44f}}, paint::leaf, 5))
        .Turned(62, 24, 0)
        .At(0, 0.24f, 0);
}

Mesh Melon() {
    auto layer = [](float radius, float thickness, Color color) {
        // Half a twelve-sided outline: 0.87 and 1/2 stand for the cosine and sine of 30 degrees.
        // The flesh is smaller than the rind but 0.02 thicker, so it shows on top.
        return Prism({{-radius, 0.01f},
                      {-radius * 0.87f, -radius / 2},
                      {-radius / 2, -radius * 0.87f},
                      {0, -radius},
                      {radius / 2, -radius * 0.87f},
                      {radius * 0.87f, -radius / 2},
                      {radius, 0.01f}},
                     thickness, color);
    };
    Mesh pips = Repeated(Disc(0.03f, paint::coal, 4), 3, {0.15f, 0, 0}).At(0, 0.165f, -0.13f);
    return (layer(0.38f, 0.14f, Color::Hex(0x2E9E52)) + layer(0.31f, 0.16f, Color::Hex(0xFF5C66)).At(0, 0, 0.005f) +
            pips)
        .Turned(-35, 0, 0)
        .At(0, 0.3f, 0.15f);
}

Mesh Pineapple() {
    Mesh skin = Lathe({{0.16f, 0}, {0.24f, 0.16f}, {0.24f, 0.36f}, {0.13f, 0.54f}, {0, 0.55f}}, kWhite, 8);
    int facet = 0;
    Mesh blade = Cone(0.07f, 0.36f, paint::leaf, 3);
    // The counter is captured by reference to last from one call to the next. It goes up before
    // the test, so the first facet gets 0xE39A26 and the second 0xFFC53A.
    return skin.Faceted([&facet](Vec3) { return Color::Hex(++facet % 2 == 0 ? 0xFFC53A : 0xE39A26); }) +
           (Around(blade.Turned(35, 0, 0), 5) + blade).At(0, 0.5f, 0);
}

}  // namespace

std::span<const Good> Produce() {
    static const Good kGoods[] = {
        {"🍎", Apple}, {"🍌", Bananas, {3, 2}}, {"🥕", Carrot, {6, 1}}, {"🍇", Grapes, {3, 2}},
        {"🍐", Pear},  {"🍆", Aubergine},       {"🍉", Melon, {3, 2}},  {"🍍", Pineapple}};
    return kGoods;
}

}  // namespace vestiq
