/*
 * Models beach goods and lists them, with their sprites, in a static table that BeachGoods returns
 * as a view. Round pieces get their stripes from Striped, which colors a mesh face by face around
 * the vertical axis. Coloring therefore has to come before any tilt.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

using namespace paint;

// Paints a round thing in wedges, like a parasol.
Mesh Striped(const Mesh& mesh, std::vector<Color> colors, int wedges) {
    return mesh.Faceted([&](Vec3 centre) {
        // atan2 divided by a full turn lies between -0.5 and 0.5, and adding 1 keeps the index
        // positive before the unsigned cast. With 6 wedges, a face at -90 degrees gives 0.75 * 6 =
        // 4.5, so wedge 4.
        auto wedge = static_cast<size_t>((std::atan2(centre.z, centre.x) / (2 * kPi) + 1) * static_cast<float>(wedges));
        // The list must not be empty, and the wedge count should be a multiple of its length, or
        // the pattern breaks where the circle closes.
        return colors[wedge % colors.size()];
    });
}

Mesh Shell() {
    Mesh fan = Box({0.2f, 0.06f, 0.1f}, cream).At(0, -0.03f, -0.02f);
    // Five ribs fan out from a shared point at -42, -21, 0, 21 and 42 degrees. The even ones, -2
    // and 2 included, are pink, and the odd ones are cream.
    for (int rib = -2; rib <= 2; ++rib) {
        Mesh ray =
            Tube({{{0, 0, 0}, 0.02f}, {{0, 0, 0.38f}, 0.085f}, {{0, 0, 0.45f}, 0}}, rib % 2 == 0 ? pink : cream, 4);
        fan += ray.Turned(0, 21.0f * rib, 0);
    }
    return fan.Turned(-35, 0, 0).At(0, 0.1f, -0.18f);
}

Mesh Bucket() {
    // The sand lies just under the rim, and the spade starts at 0.3, below the sand's 0.33, so its
    // lower end is buried.
    return Lathe({{0.15f, 0}, {0.21f, 0.34f}, {0.24f, 0.36f}}, blue, 9) + Disc(0.21f, paper, 9).At(0, 0.33f, 0) +
           (Cylinder(0.025f, 0.28f, yellow, 4) + Box({0.14f, 0.07f, 0.04f}, yellow).At(0, 0.26f, 0))
               .Turned(0, 0, -18)
               .At(0, 0.3f, 0);
}

Mesh BeachBall() {
    // The tilt comes after the striping so that the wedges lean with the ball. The lift equals the
    // radius and rests it on the ground.
    return Striped(Sphere(0.25f, kWhite, 12), {yellow, kWhite, red, kWhite, blue, kWhite}, 6)
        .Turned(-30, 0, 20)
        .At(0, 0.25f, 0);
}

Mesh SunHat() {
    constexpr Color kStraw = Color::Hex(0xFBE3A0);
    return (Cone(0.36f, 0.06f, kStraw, 12, 0.17f) + Cylinder(0.185f, 0.13f, leaf, 10) +
            Dome(0.17f, kStraw, 10).At(0, 0.12f, 0))
        .At(0, 0.08f, 0);
}

Mesh Sunglasses() {
    Mesh lens = Cylinder(0.15f, 0.04f, purple, 8) + Disc(0.115f, coal, 8).At(0, 0.045f, 0);
    // Only the lenses and bridge are tilted; the side arms are added afterwards and stay level.
    Mesh front = lens.At(0.17f, 0, 0).Paired() + Box({0.1f, 0.04f, 0.05f}, purple);
    return front.Turned(-50, 0, 0).At(0, 0.18f, -0.1f) +
           Box({0.035f, 0.04f, 0.34f}, purple).At(0.3f, 0.2f, 0.08f).Paired();
}

Mesh Kite() {
    Mesh sail = Polygon({{0, 0.26f}, {0.26f, 0}, {0, -0.42f}, {-0.26f, 0}}, kWhite);
    // The product is positive where x and z have the same sign, so opposite quarters match: two
    // red, two yellow.
    Mesh painted = sail.Faceted([](Vec3 centre) { return centre.x * centre.z > 0 ? red : yellow; });
    return (painted + Repeated(Tile({0.15f, 0.06f}, blue), 2, {0.03f, 0, 0.12f}).At(0, 0, -0.54f))
        .Turned(-35, 0, 0)
        .At(0, 0.46f, 0.14f);
}

Mesh Parasol() {
    return Cylinder(0.025f, 0.5f, kWhite, 4) +
           Striped(Cone(0.35f, 0.16f, kWhite, 8), {orange, kWhite}, 8).At(0, 0.42f, 0);
}

Mesh Sailboat() {
    Mesh hull = Prism({{-0.3f, -0.11f}, {0.14f, -0.13f}, {0.34f, 0}, {0.14f, 0.13f}, {-0.3f, 0.11f}}, 0.14f, teal);
    Mesh sail = Polygon({{-0.18f, -0.15f}, {0.12f, -0.15f}, {0.12f, 0.36f}}, kWhite);
    // The sail's straight edge at x = 0.12, moved by -0.07, ends up at 0.05, right beside the mast
    // at 0.06.
    return hull + Cylinder(0.02f, 0.66f, bark, 4).At(0.06f, 0, 0.02f) +
           sail.Turned(-70, 0, 0).At(-0.07f, 0.34f, -0.03f);
}

}  // namespace

std::span<const Good> BeachGoods() {
    static const Good kGoods[] = {{"🐚", Shell},
                                  {"🪣", Bucket},
                                  {"🏐", BeachBall},
                                  {"👒", SunHat, {3, 2}},
                                  {"🕶️", Sunglasses, {3, 2}},
                                  {"🪁", Kite, {4, 1}},
                                  {"⛱️", Parasol, {3, 2}},
                                  {"⛵", Sailboat, {3, 2}}};
    return kGoods;
}

}  // namespace vestiq
