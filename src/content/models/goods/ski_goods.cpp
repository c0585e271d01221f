/*
 * Assembles eight pieces of winter clothing and gear out of boxes, prisms and lathed bands.
 * Footwear is the common upper of Boot and Skate, which add what goes underneath. Sock, Mitten and
 * Scarf are laid out flat on the ground, with what should end up on top towards positive z, and go
 * through Propped as a last step.
 */
#include "content/models/goods/goods.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

using namespace paint;

// A boot seen from the side, with its toe to the right.
Mesh Footwear(Color leather, Color cuff) {
    // The cuff starts at 0.42, below the shaft's top at 0.44, and is wider on every side, so it
    // wraps the shaft and hides its edge.
    return Box({0.48f, 0.17f, 0.22f}, leather, 0.06f) + Box({0.24f, 0.4f, 0.22f}, leather).At(-0.11f, 0.04f, 0) +
           Box({0.29f, 0.09f, 0.26f}, cuff).At(-0.11f, 0.42f, 0);
}

// Raises the far side so that the flat top faces the viewer. The lift makes up for the near side
// going down: a point at z = -0.46 sinks by about 0.22.
Mesh Propped(const Mesh& flat) { return flat.Turned(-28, 0, 0).At(0, 0.22f, 0); }

Mesh Sock() {
    // The stripes are 0.01 wider and thicker than the leg of the sock. At equal size their faces
    // would coincide with it and flicker.
    Mesh stripes = Repeated(Box({0.21f, 0.09f, 0.05f}, kWhite), 2, {0, 0, 0.11f}).At(-0.08f, 0, 0.15f);
    return Propped(Box({0.2f, 0.08f, 0.46f}, purple).At(-0.08f, 0, 0.02f) + stripes +
                   Box({0.42f, 0.09f, 0.19f}, purple, 0.04f).Turned(0, 18, 0).At(0.03f, 0, -0.19f));
}

Mesh Mitten() {
    Mesh hand = Prism(RoundedOutline({0.3f, 0.38f}, 0.13f), 0.09f, leaf).At(0.03f, 0, 0.06f);
    return Propped(hand + Box({0.12f, 0.08f, 0.24f}, leaf).Turned(0, -38, 0).At(-0.15f, 0, 0.02f) +
                   Box({0.33f, 0.11f, 0.12f}, kWhite).At(0.03f, 0, -0.17f));
}

Mesh Scarf() {
    Mesh end = Box({0.16f, 0.06f, 0.34f}, red) +
               Repeated(Box({0.165f, 0.065f, 0.045f}, kWhite), 2, {0, 0, 0.1f}).At(0, 0, -0.07f);
    // The profile climbs the outside, crosses the top and comes down inside, so the loop is a
    // hollow roll that is open underneath.
    Mesh loop = Lathe({{0.24f, 0}, {0.26f, 0.1f}, {0.18f, 0.15f}, {0.12f, 0.04f}}, red, 8).Scaled(1.1f, 1, 0.7f);
    return Propped(loop.At(0, 0, 0.12f) + end.Turned(0, -14, 0).At(0.12f, 0.05f, -0.14f));
}

Mesh Goggles() {
    Mesh mask = Prism(RoundedOutline({0.58f, 0.28f}, 0.12f), 0.08f, kWhite) +
                Polygon(RoundedOutline({0.49f, 0.2f}, 0.09f), teal).At(0, 0.085f, 0);
    // Only the mask is tilted. The strap is a level band, squashed along z to sit behind it.
    return mask.Turned(-55, 0, 0).At(0, 0.18f, -0.12f) +
           Lathe({{0.26f, 0.1f}, {0.26f, 0.2f}}, ink, 8).Scaled(1, 1, 0.7f).At(0, 0, 0.06f);
}

Mesh Boot() { return Footwear(bronze, cream).At(0, 0.06f, 0) + Box({0.5f, 0.07f, 0.24f}, coal); }

Mesh Skate() { return Footwear(kWhite, pink).At(0, 0.14f, 0) + Box({0.56f, 0.06f, 0.05f}, steel).At(0, 0.04f, -0.08f); }

Mesh Sledge() {
    Mesh runner = Tube({{{0, 0.04f, 0.42f}, 0.035f},
                        {{0, 0.04f, -0.34f}, 0.035f},
                        {{0, 0.16f, -0.48f}, 0.035f},
                        {{0, 0.3f, -0.42f}, 0.035f}},
                       red, 4);
    return (runner.At(0.24f, 0, 0).Paired() +
            Repeated(Box({0.13f, 0.05f, 0.72f}, orange), 3, {0.16f, 0, 0}).At(0, 0.18f, 0.03f))
        .Turned(0, 14, 0);
}

Mesh Skis() {
    Mesh ski = Prism({{-0.06f, -0.5f}, {0.06f, -0.5f}, {0.07f, 0.42f}, {0, 0.56f}, {-0.07f, 0.42f}}, 0.04f, blue) +
               Box({0.09f, 0.08f, 0.16f}, yellow);
    // Pairing comes before the tilt, while both skis still lie flat. The tails at z = -0.5 then
    // drop by 0.25 and end up 0.09 above the ground.
    return ski.At(0.085f, 0, 0).Paired().Turned(-30, 0, 0).At(0, 0.34f, 0);
}

}  // namespace

std::span<const Good> SkiGoods() {
    static const Good kGoods[] = {{"🧦", Sock}, {"🧤", Mitten}, {"🧣", Scarf, {3, 2}},  {"🥽", Goggles, {3, 2}},
                                  {"🥾", Boot}, {"⛸️", Skate},   {"🛷", Sledge, {3, 1}}, {"🎿", Skis, {5, 1}}};
    return kGoods;
}

}  // namespace vestiq
