/*
 * Makes the style of a snowbound location from simple shapes. A few helpers serve at several
 * sizes: Capped makes the tiers of the firs, the mountains and the ski shop's mascot, and SnowBank
 * is both the coping of the two stores and undergrowth. AlpineDeli, SkiShop and Snowfield place
 * these props, and Frostpeak joins the three with the animals and a cool daylight.
 */
#include "content/locations/locations.h"
#include "content/models/animals.h"
#include "content/models/goods/goods.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

constexpr Color kSnow = Color::Hex(0xF6FAFF), kIce = Color::Hex(0xA9D6F5), kFir = Color::Hex(0x23806A),
                kTimber = Color::Hex(0x9A5B38), kBerry = Color::Hex(0xD83A45);

// A cone whose upper part is under snow.
Mesh Capped(float radius, float height, Color color, float share) {
    // The snow is a smaller cone of nearly the same slope, raised so that the tips almost meet.
    // The factors 1.08 and 1.04 push it just outside the lower cone, which would otherwise cut
    // through it. For a radius of 8, a height of 11 and a share of 0.55, the snow starts at 4.95
    // with a radius of 4.75 and ends at 11.24.
    return (Cone(radius, height, color, 7) +
            Cone(radius * share * 1.08f, height * share * 1.04f, kSnow, 7).At(0, height * (1 - share), 0))
        .Faceted();
}

Mesh Fir(Color needles) {
    // Each tier starts below the tip of the one beneath: the first spans 0.5 to 2, the second
    // starts at 1.35, and the third at 2.15 under a tip at 2.65. The turn of 25 degrees keeps the
    // edges of the seven-sided cones from lining up.
    return Cylinder(0.18f, 0.6f, paint::bark, 5) + Capped(1.25f, 1.5f, needles, 0.7f).At(0, 0.5f, 0) +
           Capped(0.98f, 1.3f, needles, 0.62f).Turned(0, 25, 0).At(0, 1.35f, 0) +
           Capped(0.68f, 1.2f, needles, 0.55f).At(0, 2.15f, 0);
}

Mesh Snowman() {
    // The face is laid out around the head's centre and looks along -z, towards the viewer. The
    // eyes lie 0.27 from that centre, right on the head's surface.
    Mesh face = Sphere(0.04f, paint::coal, 5).At(0.1f, 0.1f, -0.23f).Paired() +
                Upright(Cone(0.055f, 0.28f, paint::orange, 5)).At(0, 0.02f, -0.24f);
    Mesh hat = Cylinder(0.24f, 0.04f, paint::ink, 8) + Cylinder(0.15f, 0.26f, paint::ink, 8);
    // The hat is raised first and turned afterwards, so it swings around the head's centre and
    // stays seated on the head; the other way round it would tilt on the spot.
    return Sphere(0.42f, kSnow).At(0, 0.36f, 0) + Cylinder(0.29f, 0.1f, kBerry, 8).At(0, 0.7f, 0) +
           (Sphere(0.27f, kSnow) + face + hat.At(0, 0.22f, 0).Turned(22, 0, 0)).At(0, 1, 0) +
           Sphere(0.05f, paint::coal, 5).At(0, 0.54f, -0.38f);
}

Mesh Chalet(Color walls) { return outdoors::Cottage(walls, kSnow); }

// A reindeer draws it.
Mesh Sleigh(Color color) {
    // Lies flat up to x = -0.1 and then curls up at the front, as the sleigh travels along +x.
    Mesh runner =
        Tube({{{-1.8f, 0.06f, 0}, 0.06f}, {{-0.1f, 0.06f, 0}, 0.06f}, {{0.2f, 0.45f, 0}, 0.06f}}, paint::gold, 4);
    Mesh sleigh = Repeated(runner, 2, {0, 0, 1.1f}) + Box({1.5f, 0.5f, 1}, color, 0.14f).At(-0.9f, 0.2f, 0) +
                  Box({0.3f, 0.9f, 1}, color, 0.12f).At(-1.55f, 0.2f, 0) +
                  Box({0.5f, 0.45f, 0.5f}, paint::yellow, 0.05f).Turned(0, 20, 0).At(-1, 0.7f, 0) +
                  Box({0.35f, 0.3f, 0.4f}, paint::teal, 0.05f).At(-0.5f, 0.7f, -0.15f);
    Mesh antler = Tube({{{}, 0.04f}, {{-0.1f, 0.3f, 0.25f}, 0.04f}, {{0.1f, 0.55f, 0.35f}, 0.02f}}, paint::paper, 4);
    // The second antler is the first one mirrored across z.
    Mesh head = Sphere(0.2f, paint::bark, 6).Scaled(1.4f, 1, 1) + Sphere(0.08f, paint::red, 5).At(0.29f, 0, 0) +
                antler + antler.Scaled(1, 1, -1);
    // The inner call sets two legs 0.6 apart along the body, and the outer one doubles them across
    // it, which makes four.
    Mesh legs = Repeated(Repeated(Cylinder(0.06f, 0.55f, kTimber, 4), 2, {0.6f, 0, 0}), 2, {0, 0, 0.26f});
    // The body is 0.53 long on either side of its centre, so moving the animal by 1.1 starts it at
    // about 0.57, clear of the runners that end at 0.2.
    return sleigh + (legs + Sphere(0.28f, paint::bark, 7).Scaled(1.9f, 1, 1).At(0, 0.7f, 0) + head.At(0.55f, 1.08f, 0))
                        .At(1.1f, 0, 0);
}

// The strips are 1.1 apart, the same as the runners in Sleigh, so the tracks fit the vehicles. The
// two pairs lie 2.4 apart.
Mesh Tracks() {
    Mesh pair = Repeated(Tile({4, 0.09f}, kSnow), 2, {0, 0, 1.1f});
    return Repeated(pair, 2, {0, 0, 2.4f});
}

Mesh Snowflake(Color color) {
    // The order of the moves matters: the twig is shifted to start at the origin, turned about
    // that end, and only then carried 0.42 out along the arm. Its mirror image completes the fork.
    Mesh twig = Tile({0.07f, 0.3f}, color).At(0, 0, 0.15f).Turned(0, 50, 0).At(0, 0, 0.42f).Paired();
    return Around(Tile({0.09f, 0.8f}, color).At(0, 0, 0.4f) + twig, 6);
}

// Both heaps are sunk by 0.03, which hides their lower edges, and overlap in the middle. The
// different scales keep the bank from looking symmetrical.
Mesh SnowBank() {
    Mesh heap = Dome(0.5f, kSnow, 7).Scaled(1.25f, 0.55f, 0.8f);
    return heap.At(-0.4f, -0.03f, 0) + heap.Scaled(1, 1.35f, 1.1f).At(0.4f, -0.03f, 0);
}

StoreStyle AlpineDeli() {
    // The stripes and flakes lie 0.004 above the carpet so that the surfaces do not flicker. Four
    // flakes at a spacing of 1.6 share out its length of 6.4 evenly.
    Mesh runner = Tile({1.5f, 6.4f}, kBerry) +
                  Repeated(Tile({0.08f, 6.4f}, paint::cream), 2, {1.2f, 0, 0}).At(0, 0.004f, 0) +
                  Repeated(Snowflake(paint::cream).Scaled(0.55f), 4, {0, 0, 1.6f}).At(0, 0.004f, 0);
    return {
        .walls = kTimber,
        .trim = kSnow,
        .awning = kBerry,
        .floor = StoreStyle::Floor::Planks,
        .floorLight = Color::Hex(0xEBC08A),
        .floorDark = Color::Hex(0xD49E66),
        .stalls = Color::Hex(0x7E4A30),
        .counters = paint::cream,
        .counterTops = kFir,
        .uniform = kBerry,
        .hat = StaffHat::Toque,
        .ornament = Fir(kFir).Scaled(0.42f),
        .mascot = GoodFor("🧀").model().Scaled(2.8f),
        .coping = SnowBank(),
        .inlay = runner.At(-2.2f, 0, 0),
    };
}

// Floor and hat are not set, so the defaults of StoreStyle hold.
StoreStyle SkiShop() {
    return {
        .walls = Color::Hex(0x4A78D0),
        .trim = kSnow,
        .awning = Color::Hex(0x2F5FC0),
        .floorLight = Color::Hex(0xDDEEFF),
        .floorDark = Color::Hex(0xC3DFFA),
        .stalls = Color::Hex(0x7FA6E6),
        .counters = kSnow,
        .counterTops = kBerry,
        .uniform = paint::blue,
        .ornament = Snowman(),
        .mascot = Capped(1.2f, 2.1f, paint::steel, 0.5f) + Capped(0.8f, 1.3f, paint::steel, 0.5f).At(-0.9f, 0, -0.1f),
        .coping = SnowBank(),
        .inlay =
            Snowflake(kWhite).At(-2.3f, 0, 1.6f) + Snowflake(kWhite).Scaled(0.7f).Turned(0, 20, 0).At(-1.8f, 0, -1.5f),
    };
}

LandStyle Snowfield() {
    // The peaks are placed at z from 23 to 27, on the far side of the first store from the viewer.
    // Scaled by 1.2, 1 and 0.8, they make a ridge of uneven height.
    const Mesh fir = Fir(kFir), spruce = Fir(Color::Hex(0x3A9A8C)), peak = Capped(8, 11, Color::Hex(0x8C9AC4), 0.55f);
    return {
        .ground = Color::Hex(0xEEF5FF),
        .pavement = Color::Hex(0xF0F6FF),
        .road = kIce,
        .haze = Color::Hex(0xDCE9FA),
        .trees = {fir, spruce},
        .undergrowth = {SnowBank(), SnowBank(), outdoors::Rock(kIce), fir.Scaled(0.35f)},
        .houses = {Chalet(kTimber), Chalet(kBerry), Chalet(paint::wood)},
        .vehicles = {Sleigh(kBerry), Sleigh(kFir), Sleigh(paint::blue)},
        .landmarks = {{peak, {-7, 0, 24}}, {peak.Scaled(1.2f), {6, 0, 27}}, {peak.Scaled(0.8f), {17, 0, 23}}},
        .besideStores = {{fir, {7.3f, 0, 2.2f}},
                         {spruce, {-7.7f, 0, -1.8f}},
                         {spruce, {7.8f, 0, -3.2f}},
                         {Snowman().Scaled(1.5f), {3, 0, 2.9f}}},
        .markings = Tracks(),
        .crossing = outdoors::ZebraCrossing(kSnow),
        .weather = effects::Snowfall(),
    };
}

}  // namespace

// The daylight takes 4 percent off the red and 2 off the green, which leaves a slightly blue
// light.
LocationStyle Frostpeak() {
    return {.stores = {{{"alpine-deli", AlpineDeli()}, {"ski-shop", SkiShop()}}},
            .land = Snowfield(),
            .daylight = {0.96f, 0.98f, 1},
            .animals = {animals::Penguin(), animals::Fox(), animals::Rabbit(kSnow)}};
}

}  // namespace vestiq
