/*
 * Assembles eight toys from basic solids and pairs each with its emoji. Faces, pips, wheels and
 * windows are flat discs laid a little outside the solid they decorate, since surfaces in the same
 * plane would flicker. Upright turns such a disc from facing up to facing the viewer, at negative
 * z. Rocket and Robot are modelled standing and then tipped back by Leaning.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

using namespace paint;

// Each eye is moved aside before pairing, so apart is measured from the middle and the eyes are
// twice that far from each other. Callers then move the pair onto a face.
Mesh Eyes(float apart, float radius, Color color) { return Upright(Disc(radius, color, 6)).At(apart, 0, 0).Paired(); }

Mesh Balloon() {
    return Cylinder(0.012f, 0.3f, kWhite, 3) +
           Lathe({{0, 0.28f}, {0.17f, 0.42f}, {0.23f, 0.6f}, {0.15f, 0.76f}, {0, 0.8f}}, red, 9);
}

Mesh Die() {
    Mesh pip = Disc(0.045f, kWhite, 6);
    // Four quarter turns of one corner pip make the corners of the five. The step of 0.18 along
    // both axes puts the two on a diagonal, at -0.09 and 0.09.
    Mesh five = pip + Around(pip.At(0.1f, 0, 0.1f), 4), two = Repeated(pip, 2, {0.18f, 0, 0.18f});
    return (Box(Vec3(0.4f), purple, 0.04f) + five.At(0, 0.405f, 0) + Upright(two).At(0, 0.2f, -0.205f))
        .Turned(0, 14, 0);
}

Mesh YoYo() {
    Mesh half = Cylinder(0.22f, 0.09f, leaf, 10);
    // Each half is 0.09 thick and the second starts at 0.13, which leaves a groove of 0.04 between
    // them. The star lies 0.005 above the top at 0.22.
    Mesh reel = half + half.At(0, 0.13f, 0) + Polygon(StarOutline(5, 0.06f, 0.14f), yellow).At(0, 0.225f, 0);
    return reel.Turned(-42, 0, 0).At(0, 0.17f, 0.08f);
}

Mesh Puzzle() {
    constexpr Color kLime = Color::Hex(0xA3D848);
    // The notch is a darker disc on the surface, not a hole. The knobs reach 0.035 into the tile's
    // edge, so they stay joined to it.
    Mesh knob = Cylinder(0.085f, 0.08f, kLime, 7), notch = Disc(0.075f, kLime.Shaded(0.55f), 7).At(0, 0.085f, 0);
    return (Box({0.34f, 0.08f, 0.34f}, kLime) + knob.At(0.22f, 0, 0) + knob.At(0, 0, 0.22f) + notch.At(-0.11f, 0, 0))
        .Turned(-24, 0, 0)
        .At(0, 0.16f, 0);
}

Mesh Teddy() {
    Mesh head = Sphere(0.17f, bronze, 7) + Sphere(0.07f, bronze, 4).At(0.14f, 0.13f, 0).Paired() +
                Sphere(0.07f, cream, 5).At(0, -0.02f, -0.14f) + Eyes(0.07f, 0.025f, coal).At(0, 0.06f, -0.16f);
    return Sphere(0.19f, bronze, 6).At(0, 0.18f, 0) + Sphere(0.09f, paper, 4).At(0.16f, 0.09f, -0.14f).Paired() +
           head.Turned(25, 0, 0).At(0, 0.46f, 0);
}

Mesh Train() {
    Mesh wheels = Repeated(Upright(Disc(0.085f, coal, 7)), 3, {0.2f, 0, 0}).At(0, 0.09f, -0.145f);
    // The boiler is turned to run along x from -0.08 to 0.3. The cab ends at -0.07, so the two
    // overlap by 0.01 and leave no slit.
    return Box({0.64f, 0.1f, 0.28f}, red).At(0, 0.06f, 0) +
           Cylinder(0.12f, 0.38f, yellow, 7).Turned(0, 0, -90).At(-0.08f, 0.27f, 0) +
           Box({0.24f, 0.32f, 0.27f}, blue).At(-0.19f, 0.16f, 0) +
           Cone(0.045f, 0.17f, coal, 6, 0.08f).At(0.2f, 0.36f, 0) + wheels;
}

Mesh Rocket() {
    return Leaning(Lathe({{0.1f, 0.06f}, {0.16f, 0.26f}, {0.14f, 0.5f}}, kWhite, 8) +
                   Lathe({{0.14f, 0.5f}, {0, 0.76f}}, pink, 8) +
                   Around(Box({0.14f, 0.2f, 0.04f}, pink).At(0.18f, 0, 0), 3) +
                   Upright(Disc(0.07f, blue, 7)).At(0, 0.36f, -0.16f));
}

Mesh Robot() {
    Mesh head = Box({0.32f, 0.22f, 0.24f}, silver) + Eyes(0.08f, 0.05f, ink).At(0, 0.12f, -0.125f) +
                Cone(0.04f, 0.14f, red, 4).At(0, 0.22f, 0);
    return Leaning(Box({0.34f, 0.3f, 0.22f}, blue).At(0, 0.04f, 0) +
                   Box({0.08f, 0.22f, 0.1f}, steel).At(0.22f, 0.1f, 0).Paired() + head.At(0, 0.36f, 0));
}

}  // namespace

std::span<const Good> Toys() {
    static const Good kGoods[] = {{"🎈", Balloon},       {"🎲", Die},           {"🪀", YoYo},   {"🧩", Puzzle},
                                  {"🧸", Teddy, {3, 2}}, {"🚂", Train, {3, 2}}, {"🚀", Rocket}, {"🤖", Robot, {3, 2}}};
    return kGoods;
}

}  // namespace vestiq
