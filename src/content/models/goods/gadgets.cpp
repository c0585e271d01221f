/*
 * Models electronic gadgets and lists them with their sprites in a static table, which Gadgets
 * returns as a view. Flat devices are built lying on their backs, with screens, keys and hands
 * stacked in thin layers, and are then tipped towards the viewer in one go. Parts that differ
 * between left and right are added after the mirroring.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

using namespace paint;

constexpr Color kScreen = Color::Hex(0x7FE3FF);

// A case with a lit screen, lying on its back.
Mesh Display(Vec2 size, Color body) {
    // Taking 0.08 off the size leaves a border of 0.04 all round. The screen lies 0.005 above the
    // case so that it isn't hidden.
    return Box({size.x, 0.05f, size.y}, body) + Tile(size - 0.08f, kScreen).At(0, 0.055f, 0);
}

// Tipping lowers the front edge by half the depth times sin(40°), so the height has to make up for
// it. The 0.54 deep phone drops by about 0.17 and is lifted by 0.24.
Mesh Tilted(const Mesh& flat, float height) { return flat.Turned(-40, 0, 0).At(0, height, 0); }

Mesh Battery() {
    // Each section starts at the top of the one below: 0.32, then 0.48.
    return Leaning(Lathe({{0.15f, 0}, {0.15f, 0.32f}}, Color::Hex(0x9BDB3F), 8) +
                   Cylinder(0.15f, 0.16f, coal, 8).At(0, 0.32f, 0) + Cylinder(0.06f, 0.06f, silver, 6).At(0, 0.48f, 0));
}

Mesh LightBulb() {
    return Leaning(
        Lathe({{0.09f, 0}, {0.1f, 0.16f}}, steel, 7) +
        Lathe({{0.1f, 0.16f}, {0.22f, 0.34f}, {0.21f, 0.48f}, {0.11f, 0.58f}, {0, 0.6f}}, Color::Hex(0xFFE96B), 9));
}

Mesh Headphones() {
    // The band is half an arc that starts at x = 0, so its mirrored copy joins it without a gap.
    Mesh band = Tube(
        {{{0, 0, 0.25f}, 0.04f}, {{0.16f, 0, 0.2f}, 0.04f}, {{0.24f, 0, 0.06f}, 0.04f}, {{0.24f, 0, -0.06f}, 0.04f}},
        kWhite, 4);
    return Tilted((band + Sphere(0.13f, pink, 6).Scaled(0.75f, 1, 1.1f).At(0.21f, 0, -0.11f)).Paired(), 0.28f);
}

Mesh Watch() {
    // Both hands reach just past the centre, so they overlap there. They lie at 0.09, above the
    // dial at 0.085 and the case at 0.08.
    Mesh hands = Tile({0.025f, 0.11f}, ink).At(0, 0, 0.05f) + Tile({0.09f, 0.025f}, ink).At(0.04f, 0, 0);
    return Tilted(Box({0.17f, 0.04f, 0.58f}, orange) + Cylinder(0.18f, 0.08f, gold, 9) +
                      Disc(0.145f, kWhite, 9).At(0, 0.085f, 0) + hands.At(0, 0.09f, 0),
                  0.24f);
}

Mesh PhotoCamera() {
    // The lens is built pointing up, and Upright turns it to face the viewer. Its z of -0.1 is the
    // front of the 0.2 deep body.
    Mesh lens = Upright(Cylinder(0.14f, 0.12f, coal, 9) + Disc(0.09f, kScreen, 8).At(0, 0.125f, 0));
    Mesh body = Box({0.56f, 0.26f, 0.2f}, teal) + Box({0.56f, 0.09f, 0.2f}, silver).At(0, 0.26f, 0) +
                Box({0.1f, 0.05f, 0.1f}, red).At(0.17f, 0.35f, 0);
    return (body + lens.At(0, 0.17f, -0.1f)).Turned(22, 0, 0).At(0, 0.06f, 0);
}

Mesh Gamepad() {
    Mesh cross = Tile({0.16f, 0.05f}, kWhite) + Tile({0.05f, 0.16f}, kWhite);
    Mesh keys =
        cross.At(-0.17f, 0, 0) + Disc(0.04f, yellow, 6).At(0.13f, 0, -0.03f) + Disc(0.04f, red, 6).At(0.21f, 0, 0.04f);
    // The grips are mirrored before the keys go on; mirroring the whole pad would put a cross and
    // buttons on both sides.
    return Tilted(Box({0.4f, 0.09f, 0.24f}, purple) +
                      Cylinder(0.15f, 0.09f, purple, 8).Scaled(1, 1, 1.25f).At(0.18f, 0, -0.05f).Paired() +
                      keys.At(0, 0.095f, 0),
                  0.2f);
}

Mesh Phone() {
    // Two icons form a row, repeated three times. Their height of 0.06 clears the screen at 0.055.
    Mesh icons = Repeated(Tile({0.07f, 0.07f}, pink).At(-0.055f, 0, 0) + Tile({0.07f, 0.07f}, yellow).At(0.055f, 0, 0),
                          3, {0, 0, 0.12f});
    return Tilted(Display({0.32f, 0.54f}, blue) + icons.At(0, 0.06f, 0), 0.24f);
}

Mesh Laptop() {
    Mesh keys = Repeated(Tile({0.56f, 0.06f}, steel), 3, {0, 0, 0.09f}).At(0, 0.055f, 0.02f);
    // The lid's tilt brings its lower edge to about y = 0.1 and z = 0.09, which meets the
    // keyboard's back edge at z = 0.08. Changing the angle or depth breaks that hinge.
    return (Box({0.68f, 0.05f, 0.44f}, silver) + keys).At(0, 0.06f, -0.14f) +
           Display({0.68f, 0.46f}, ink).Turned(-62, 0, 0).At(0, 0.3f, 0.2f);
}

}  // namespace

std::span<const Good> Gadgets() {
    static const Good kGoods[] = {{"🔋", Battery, {5, 2}}, {"💡", LightBulb},           {"🎧", Headphones, {3, 2}},
                                  {"⌚", Watch, {5, 2}},   {"📷", PhotoCamera, {3, 2}}, {"🎮", Gamepad, {3, 2}},
                                  {"📱", Phone, {5, 2}},   {"💻", Laptop, {3, 1}}};
    return kGoods;
}

}  // namespace vestiq
