/*
 * Assembles store furniture from primitive shapes that are turned, shifted and added together into
 * one mesh. Fronts face negative z, so details meant for the viewer are placed there. Parts are
 * mostly modelled around the origin first and moved afterwards, because a turn pivots on the
 * origin. The stall pieces depend on one another: OnStall defines the tray's plane, and Stall,
 * Cartons and StallCloth must agree with it. Thin layers are lifted by a few thousandths so that
 * they don't share a plane with the surface below and flicker.
 */
#include "content/models/fittings.h"

#include <cstdlib>

#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq::fittings {
namespace {

// Stall and StallCloth both derive their measurements from this size, so the cloth keeps fitting
// when it changes.
constexpr float kStallWidth = 2.5f;
constexpr float kStallDepth = 1.45f;

// Three bars and two links form an S: one link joins the upper bars on the left, and its half turn
// joins the lower bars on the right. It is drawn lying flat and then stood up.
Mesh DollarSign(Color color) {
    Mesh bar = Tile({0.26f, 0.06f}, color);
    Mesh link = Tile({0.06f, 0.13f}, color).At(-0.11f, 0, 0.065f);
    return Upright(Repeated(bar, 3, {0, 0, 0.13f}) + link + link.Turned(0, 180, 0) + Tile({0.05f, 0.46f}, color));
}

// The cream band is 0.01 taller and deeper than the notes, so it shows on their outside instead of
// sharing their faces.
Mesh Bundle() { return Box({0.56f, 0.11f, 0.32f}, paint::banknote) + Box({0.14f, 0.12f, 0.33f}, paint::cream); }

// A strip of cloth with a round end, hanging from the origin.
Mesh Scallop(float width, float drop, Color color) {
    // The tile is centred half a drop down so that its top edge stays at the origin. The disc adds
    // another width / 2, making the full hang drop + width / 2.
    return Upright(Tile({width, drop}, color).At(0, 0, -drop / 2) + Disc(width / 2, color, 8).At(0, 0, -drop));
}

}  // namespace

Mesh Stall() {
    // The rim pieces are set in by their own thickness of 0.1, which puts their outer faces flush
    // with the stall's width and depth.
    Mesh rim = Repeated(Box({kStallWidth, 0.2f, 0.1f}, kWhite, 0.03f), 2, {0, 0, kStallDepth - 0.1f}) +
               Repeated(Box({0.1f, 0.2f, kStallDepth}, kWhite), 2, {kStallWidth - 0.1f, 0, 0});
    Mesh tray = Box({kStallWidth - 0.05f, 0.12f, kStallDepth - 0.05f}, kWhite.Shaded(0.72f)).At(0, -0.08f, 0) +
                rim.At(0, -0.04f, 0);
    return Box({kStallWidth - 0.2f, 0.6f, kStallDepth - 0.2f}, paint::bark) + OnStall(tray).InSlot(1);
}

// The turn comes before the lift, so the tilt pivots on the tray's centre. In the other order the
// lift would be rotated too and push the mesh along z.
Mesh OnStall(const Mesh& mesh) { return mesh.Turned(-11, 0, 0).At(0, 0.76f, 0); }

Mesh StallCloth() {
    // Seven stripes, four white and three cream, alternate across the front with white at both
    // ends. The two-stripe pitch leaves exactly the gaps that the other color fills.
    constexpr float kStripe = kStallWidth / 7;
    Mesh cloth = Repeated(Scallop(kStripe, 0.24f, kWhite), 4, {2 * kStripe, 0, 0}) +
                 Repeated(Scallop(kStripe, 0.24f, paint::cream), 3, {2 * kStripe, 0, 0}).InSlot(1);
    // 0.62 is the height of the tray's front edge: 0.76 - 0.725 * sin(11°). Changing the tilt or
    // height in OnStall means changing this as well.
    return cloth.Turned(22, 0, 0).At(0, 0.62f, -kStallDepth / 2 - 0.03f);
}

Mesh Cartons(const Mesh& sample) {
    auto carton = [](Vec3 size) {
        return Box(size, paint::paper, 0.03f) + Box({0.14f, size.y + 0.01f, size.z + 0.02f}, paint::cream);
    };
    // Everything is laid out on a level floor and tilted once at the end. The sample shares the
    // second carton's x and z, and its y of 0.38 is that carton's height.
    return OnStall(carton({0.85f, 0.5f, 0.8f}).Turned(0, -7, 0).At(-0.55f, 0, 0) +
                   carton({0.7f, 0.38f, 0.65f}).Turned(0, 12, 0).At(0.5f, 0, -0.05f) +
                   sample.Scaled(1.15f).At(0.5f, 0.38f, -0.05f));
}

// The slab's top lands exactly on kCounterHeight, with a paler inlay just above it. The slab
// starts at 0.58, inside the 0.62 tall body; a kCounterHeight above 0.76 would open a gap between
// them.
Mesh Counter(Color body, Color top) {
    return Box({0.9f, 0.62f, 1.75f}, body) + Box({0.92f, 0.1f, 1.77f}, body.Shaded(0.75f)) +
           Box({1.06f, 0.14f, 1.9f}, top, 0.05f).At(0, kCounterHeight - 0.14f, 0) +
           Polygon(RoundedOutline({0.78f, 0.92f}, 0.1f), Lerp(top, kWhite, 0.3f)).At(0, kCounterHeight + 0.005f, -0.4f);
}

Mesh CashRegister() {
    Mesh keys = Repeated(Repeated(Tile({0.09f, 0.08f}, paint::steel), 3, {0.14f, 0, 0}), 2, {0, 0, 0.13f});
    Mesh screen = Box({0.5f, 0.32f, 0.08f}, paint::ink) +
                  Upright(Tile({0.4f, 0.22f}, Color::Hex(0x8CF5C0))).At(0, 0.16f, -0.045f);
    return Box({0.64f, 0.2f, 0.6f}, paint::silver, 0.04f) + keys.At(0, 0.205f, -0.1f) +
           screen.Turned(25, 0, 0).At(0, 0.2f, 0.14f);
}

Mesh QueueMat(Vec2 size) {
    // Mirroring the slanted stroke in z turns it into an arrowhead. The three arrows keep their
    // size and pitch whatever the mat measures, and span about 2.75 in x, so a shorter mat would
    // let them overhang.
    Mesh stroke = Tile({0.14f, 0.52f}, kWhite).Turned(0, -40, 0).At(0, 0, 0.16f);
    Mesh arrows = Repeated(stroke + stroke.Scaled(1, 1, -1), 3, {1.15f, 0, 0});
    return Polygon(RoundedOutline(size, 0.3f), kWhite) +
           Polygon(RoundedOutline(size - 0.22f, 0.2f), kWhite.Shaded(0.92f)).At(0, 0.008f, 0) + arrows.At(0, 0.016f, 0);
}

Mesh RopeBarrier() {
    Mesh post = Cone(0.2f, 0.08f, paint::bronze, 8, 0.1f) + Cylinder(0.055f, 0.7f, paint::gold, 5) +
                Sphere(0.11f, paint::gold, 6).At(0, 0.74f, 0);
    // This is the right half only, sagging from the middle post to the outer one; Paired mirrors
    // it. Its end at x = 1.4 must match the spacing of the posts.
    Mesh rope = Tube({{{0, 0.66f, 0}, 0.06f},
                      {{0.3f, 0.45f, 0}, 0.06f},
                      {{0.7f, 0.38f, 0}, 0.06f},
                      {{1.1f, 0.45f, 0}, 0.06f},
                      {{1.4f, 0.66f, 0}, 0.06f}},
                     paint::red, 4);
    return Repeated(post, 3, {1.4f, 0, 0}) + rope.Paired();
}

// Bundles go down in pairs, front then back, a layer at a time. The twist runs from -12 to 12
// degrees and depends only on the index, so a given count always gives the same pile. Bundle 5
// lies in layer 2 at the back, at height 0.25, turned by 185 % 25 - 12 = -2 degrees. A count of
// zero or less gives an empty mesh.
Mesh CashPile(int bundles) {
    Mesh pile;
    for (int i = 0; i < bundles; ++i) {
        auto [layer, side] = std::div(i, 2);
        float twist = static_cast<float>(i * 37 % 25 - 12);
        pile += Bundle().Turned(0, twist, 0).At(0, static_cast<float>(layer) * 0.125f, side == 0 ? -0.19f : 0.19f);
    }
    return pile;
}

Mesh MoneyBag() {
    // The profile runs from the bottom up, and its last point dips back to the axis to close the
    // mouth. The bark ring wraps the narrowest part of the neck at 0.86.
    return Lathe({{0, 0}, {0.36f, 0.04f}, {0.5f, 0.3f}, {0.42f, 0.6f}, {0.13f, 0.86f}, {0.27f, 1.08f}, {0, 1.02f}},
                 paint::gold, 12) +
           Lathe({{0.16f, 0.8f}, {0.2f, 0.85f}, {0.16f, 0.91f}}, paint::bark, 8) +
           DollarSign(paint::bark).Turned(18, 0, 0).At(0, 0.44f, -0.5f);
}

Mesh ShoppingBag() {
    // The quarter-step turn lines the four flat sides up with x and z before the uneven scaling.
    // Scaling first would stretch the square into a rhombus.
    return Cone(0.24f, 0.4f, paint::paper, 4, 0.29f).Turned(0, 45, 0).Scaled(1.15f, 1, 0.85f).Faceted();
}

Mesh Vault() {
    // Each bar passes through the centre, so three of them make six spokes.
    Mesh spokes = Around(Box({0.09f, 0.07f, 0.9f}, paint::gold), 3).At(0, 0.2f, 0) +
                  Cylinder(0.17f, 0.32f, paint::gold, 10, 0.04f);
    Mesh door = Cylinder(0.8f, 0.08f, paint::ink, 20) + Cylinder(0.7f, 0.16f, paint::silver, 20, 0.05f) +
                Around(Disc(0.05f, paint::steel, 6).At(0, 0.165f, 0.55f), 8) + spokes;
    Mesh ingot = Cone(0.3f, 0.16f, paint::gold, 4, 0.23f).Turned(0, 45, 0).Scaled(0.7f, 1, 1.4f).Faceted();
    Mesh ingots = Repeated(ingot, 3, {0.34f, 0, 0}) + Repeated(ingot, 2, {0.34f, 0, 0}).At(0, 0.16f, 0);
    // The door is built lying down, then stood up against the front face at half the depth of 1.3.
    // The ingots start at the body's height of 1.95, their second row one ingot higher.
    return Box({2, 1.95f, 1.3f}, paint::steel, 0.14f) + Upright(door).At(0, 1, -0.65f) +
           ingots.Turned(0, 12, 0).At(0, 1.95f, 0);
}

Mesh Pedestal() {
    return Cylinder(0.68f, 0.14f, kWhite, 16, 0.04f) + Cylinder(0.54f, 0.42f, kWhite, 16, 0.06f).InSlot(1);
}

Mesh Megaphone() {
    // Neighbouring profiles share their end points, so the horn has no gaps. The last one runs
    // back inwards from the lip to form the darker inside of the bell.
    Mesh horn = Lathe({{0, -0.5f}, {0.17f, -0.48f}, {0.17f, -0.2f}}, paint::cream, 10) +
                Lathe({{0.16f, -0.2f}, {0.25f, 0.15f}, {0.44f, 0.45f}}, paint::red, 12) +
                Lathe({{0.44f, 0.45f}, {0.47f, 0.51f}, {0.39f, 0.53f}}, kWhite, 12) +
                Lathe({{0.39f, 0.53f}, {0, 0.2f}}, paint::red.Shaded(0.6f), 12);
    return horn.Turned(0, 0, -68).At(0, 0.6f, 0).Turned(0, 22, 0) +
           Box({0.15f, 0.42f, 0.15f}, paint::ink, 0.04f).At(-0.22f, 0.05f, 0.08f);
}

Mesh AlarmBase() { return Cylinder(0.25f, 0.1f, paint::steel, 10); }

// The profile begins at 0.1, the height of AlarmBase, so the two stack when placed at the same
// origin.
Mesh AlarmLamp(Color color) { return Lathe({{0.19f, 0.1f}, {0.18f, 0.32f}, {0.11f, 0.43f}, {0, 0.46f}}, color, 10); }

Mesh AlarmBeams() {
    // Vertices beyond z = 1 become transparent and the rest stay opaque, so the beam fades along
    // its length.
    Mesh beam = Polygon({{-0.7f, 1.9f}, {0.7f, 1.9f}}, paint::red).Reshaped([](Mesh::Vertex& vertex) {
        vertex.color.a = vertex.position.z > 1 ? 0 : 1;
    });
    return Around(beam, 2).At(0, 0.28f, 0);
}

Mesh PottedPlant() {
    Mesh frond = Sphere(0.17f, paint::leaf, 5).Scaled(1, 2.6f, 0.5f).At(0, 0.4f, 0);
    return Cone(0.22f, 0.42f, Color::Hex(0xE58158), 8, 0.31f) +
           (Around(frond.Turned(32, 0, 0), 5) + frond).At(0, 0.38f, 0);
}

Mesh Awning(float width, Color stripe) {
    // The count is always odd, so both outer strips have the stripe color. A width of 3 gives 3 *
    // 2 + 1 = 7 strips, four colored and three white; below 0.9 there is a single colored one.
    int count = static_cast<int>(width / 0.9f) * 2 + 1;
    float each = width / static_cast<float>(count);
    auto strip = [each](Color color) {
        // The scallop hangs from the sloping tile's lower edge: 0.7 * sin(30°) = 0.35 down and 0.7
        // * cos(30°) = 0.606 out. Length, angle and offsets must change together.
        return Tile({each, 0.7f}, color).At(0, 0, -0.35f).Turned(-30, 0, 0) +
               Scallop(each, 0.08f, color).At(0, -0.35f, -0.606f);
    };
    return Repeated(strip(stripe), count / 2 + 1, {2 * each, 0, 0}) +
           Repeated(strip(kWhite), count / 2, {2 * each, 0, 0});
}

Mesh ShopWindow(Vec2 size) {
    Mesh shine = Tile({0.14f, size.y * 0.7f}, kWhite).Turned(0, 25, 0).At(-size.x / 5, 0.03f, 0);
    // The layers are stacked upwards while lying flat, so standing them up turns those offsets
    // towards the viewer. The frame shows 0.08 on every side.
    return Upright(Tile(size + 0.16f, kWhite).At(0, 0.01f, 0) + Tile(size, paint::glass).At(0, 0.02f, 0) + shine);
}

}  // namespace vestiq::fittings
