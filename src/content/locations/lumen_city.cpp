/*
 * Makes the style of a city at night. Much of its glow is colour and not light: Lit raises
 * windows, roof edges and road markings above full brightness, and flat pale shapes on the ground
 * stand for headlight beams and pools of lamplight. Tower makes the buildings that Downtown sets
 * along both sides of the stores, and LumenCity joins that land with the two store styles and the
 * animals.
 */
#include "content/locations/locations.h"
#include "content/models/animals.h"
#include "content/models/goods/goods.h"
#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "engine/core/random.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

constexpr Color kCyan = Color::Hex(0x4DF3FF), kMagenta = Color::Hex(0xFF5AD9), kLamplight = Color::Hex(0xFFE98A),
                kIndigo = Color::Hex(0x3B3A8C), kViolet = Color::Hex(0x5B43A8);

// Brighter than paint can be, so that it still shines in the evening light.
constexpr Color Lit(Color color) { return color.Shaded(1.5f); }

Mesh Tower(int storeys, Color walls, Color neon) {
    constexpr float kWidth = 3, kStorey = 0.9f;
    // Seeded with the number of storeys, so a tower of a given height has the same windows lit
    // each time it is built.
    RandomSource random(storeys);
    float height = kStorey * static_cast<float>(storeys) + 0.4f;
    Mesh windows;
    // Gives one row of windows per storey. With three storeys the height is 3.1 and the rows are
    // at 0.7, 1.6 and 2.5; the next, at 3.4, would be above the roof.
    for (float y = 0.7f; y < height; y += kStorey) {
        for (float x : {-0.9f, 0.0f, 0.9f}) {
            Color pane = random.Value() < 0.7f ? Lit(kLamplight) : paint::ink;
            // The extra 0.02 sets the pane just in front of the wall, which would otherwise hide
            // it or flicker with it.
            windows += Upright(Tile({0.5f, 0.5f}, pane)).At(x, y, -kWidth / 2 - 0.02f);
        }
    }
    // The box in the wall colour is taller and narrower than the neon plate, so it covers the
    // plate's middle and leaves a glowing rim 0.18 wide.
    Mesh roof = Box({kWidth + 0.16f, 0.12f, kWidth + 0.16f}, Lit(neon)) +
                Box({kWidth - 0.2f, 0.16f, kWidth - 0.2f}, walls) +
                Box({0.9f, 0.6f, 0.7f}, paint::steel).At(0.5f, 0, 0.4f);
    // The front's windows are reused for both side walls, turned by 90 degrees and mirrored. The
    // back, which faces away from the viewer, has none.
    return Box({kWidth, height, kWidth}, walls) + windows + windows.Turned(0, 90, 0).Paired() + roof.At(0, height, 0);
}

// A flat shape that widens along +x, the way the vehicles face. Its narrow end is at -0.7, so on
// the tram, placed at 3, it starts at 2.3, exactly at the front of the body.
Mesh Beams() {
    return Polygon({{-0.7f, -0.45f}, {1, -0.8f}, {1, 0.8f}, {-0.7f, 0.45f}}, Color::Hex(0x8A82A0)).At(0, 0.05f, 0);
}

Mesh NightCar(Color color) { return outdoors::Car(color) + Beams().At(2.1f, 0, 0); }

Mesh Taxi() { return NightCar(paint::yellow) + Box({0.5f, 0.2f, 0.3f}, Lit(kWhite)).At(-0.15f, 1.4f, 0); }

// The windows are blocks that run right through the body. At 1.44 against 1.4 they stick out by
// 0.02 on either side, which is the part that shows.
Mesh Tram() {
    return Box({4.6f, 1.3f, 1.4f}, kMagenta, 0.25f).At(0, 0.15f, 0) +
           Box({4, 0.14f, 1}, paint::silver, 0.06f).At(0, 1.42f, 0) +
           Repeated(Box({0.6f, 0.45f, 1.44f}, Lit(kLamplight)), 5, {0.8f, 0, 0}).At(0, 0.7f, 0) + Beams().At(3, 0, 0);
}

// The disc is the pool of light, moved towards the viewer and raised by 0.012 to stay above the
// ground.
Mesh StreetLight() {
    return Disc(1.2f, Color::Hex(0x8479BE)).At(0, 0.012f, -0.8f) + Cylinder(0.06f, 2.2f, paint::ink, 5) +
           Sphere(0.28f, Lit(kLamplight), 8).At(0, 2.3f, 0);
}

Mesh NeonTube(Color first, Color second) {
    // Only x is halved; the other two are the full height and depth. Boxes of this size, moved by
    // half their length either way, meet in the middle and fill the coping from end to end.
    const Vec3 half{plan::kCopingLength / 2, 0.12f, 0.2f};
    return Box(half, first).At(-half.x / 2, 0, 0) + Box(half, second).At(half.x / 2, 0, 0);
}

Mesh Circuit(Color color) {
    // The line ends at 0.9 and the ring begins at 0.87, so they join. The branch starts at the
    // origin, which lets it be turned about its root before it is moved along the main line.
    Mesh branch = Tile({0.07f, 0.9f}, color).At(0, 0, 0.45f) + Ring(0.1f, 0.18f, color, 8).At(0, 0, 1.05f);
    return Tile({0.07f, 6.4f}, color) + branch.Turned(0, 45, 0).At(0, 0, 1) + branch.Turned(0, -135, 0).At(0, 0, -1.4f);
}

StoreStyle ToyStore() {
    Mesh stars;
    const Color colors[] = {kLamplight, kCyan, kMagenta, paint::banknote};
    // z runs from -2.4 to 2.4 in steps of 1.6 and is advanced last, as the line above it needs the
    // same value for the turn and the place. Its square bends the row: x is about -2.52 for the
    // inner stars and -1.85 for the outer ones.
    for (float z = -2.4f; Color color : colors) {
        stars += Polygon(StarOutline(5, 0.2f, 0.44f), color).Turned(0, z * 30, 0).At(-2.6f + z * z * 0.13f, 0, z);
        z += 1.6f;
    }
    // Two bulbs 0.4 apart, repeated at 0.8 and shifted by -0.2 below, come out as four evenly
    // spaced ones at -0.6, -0.2, 0.2 and 0.6.
    Mesh bulb = Sphere(0.17f, kLamplight, 6) + Sphere(0.17f, kMagenta, 6).At(0.4f, 0, 0);
    auto block = [](Color color) { return Box(Vec3(0.45f), color, 0.06f); };
    return {
        .walls = Color::Hex(0xD9459A),
        .trim = kViolet,
        .awning = paint::blue,
        .floorLight = Color::Hex(0x9C86E8),
        .floorDark = Color::Hex(0x8A72DB),
        .stalls = paint::yellow,
        .counters = paint::cream,
        .counterTops = paint::red,
        .uniform = paint::yellow,
        .ornament = block(paint::red).At(-0.25f, 0, 0) + block(paint::blue).At(0.25f, 0, 0) +
                    block(paint::yellow).Turned(0, 20, 0).At(0, 0.45f, 0),
        .mascot = GoodFor("🧸").model().Scaled(3),
        .coping = Repeated(bulb, 2, {0.8f, 0, 0}).At(-0.2f, 0.12f, 0),
        .copingGlows = true,
        .inlay = stars,
    };
}

StoreStyle GadgetStore() {
    return {
        .walls = kIndigo,
        .trim = paint::ink,
        .awning = kMagenta,
        .floorLight = Color::Hex(0x46508F),
        .floorDark = Color::Hex(0x3C4580),
        .stalls = paint::silver,
        .counters = paint::silver,
        .counterTops = Color::Hex(0x2CC4E0),
        .uniform = kCyan,
        .ornament = GoodFor("🤖").model().Scaled(1.4f),
        .mascot = GoodFor("🎧").model().Scaled(3),
        .coping = NeonTube(kCyan, kMagenta),
        .copingGlows = true,
        .inlay = Circuit(Lit(kCyan)).At(-2.3f, 0, 0) + Circuit(Lit(kMagenta)).Turned(0, 180, 0).At(5.4f, 0, 0),
    };
}

LandStyle Downtown() {
    using namespace outdoors;
    // Each tower is built once and copied wherever it is placed, so towers of one kind are
    // identical down to their lit windows.
    const Mesh low = Tower(3, kViolet, kCyan), middling = Tower(5, kIndigo, kMagenta),
               tall = Tower(8, kViolet, kLamplight);
    LandStyle land{
        .ground = Color::Hex(0x45427E),
        .pavement = Color::Hex(0x625AA0),
        .road = Color::Hex(0x262852),
        .haze = Color::Hex(0x2A2560),
        .trees = {RoundTree(Color::Hex(0xFFA6DC))},
        .houses = {middling, tall, low},
        .vehicles = {Taxi(), Taxi(), Tram(), NightCar(kCyan)},
        .besideStores = {{low, {7.6f, 0, 2}}},
        .markings = CentreLine(Lit(kCyan)),
        .crossing = ZebraCrossing(Lit(kMagenta)),
        .lamp = StreetLight(),
    };
    // Eight plots run towards the viewer, from z = -2.4 to -34.6. The 3-wide towers at a spacing
    // of 4.6 leave gaps of about 1.6. The two sides alternate in opposite order, so a low tower
    // always faces a middling one.
    for (int plot = 0; plot < 8; ++plot) {
        float z = -2.4f - 4.6f * static_cast<float>(plot);
        land.besideStores.push_back({plot % 2 == 0 ? low : middling, {-8.9f, 0, z}});
        land.besideStores.push_back({plot % 2 == 0 ? middling : low, {8.9f, 0, z}});
    }
    return land;
}

}  // namespace

// The daylight lowers green the most and leaves blue whole, which gives the scene a violet cast.
LocationStyle LumenCity() {
    return {.stores = {{{"toy-store", ToyStore()}, {"gadget-store", GadgetStore()}}},
            .land = Downtown(),
            .daylight = {0.92f, 0.88f, 1},
            .animals = {animals::Cat(paint::orange), animals::Cat(paint::silver), animals::Pigeon()}};
}

}  // namespace vestiq
