/*
 * Makes the style of a seaside location out of simple shapes. Small functions each return one prop
 * built around the origin; the two store functions and Lagoon colour, turn and place them, and
 * CoralCove joins the results with the animals. Water takes the part of the street: the road has
 * the lagoon's colour, boats are the vehicles, waves the markings and a jetty the crossing. Meshes
 * are passed by value and nothing is kept between calls.
 */
#include "content/locations/locations.h"
#include "content/models/animals.h"
#include "content/models/goods/goods.h"
#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

constexpr Color kSand = Color::Hex(0xFCE7B0), kCoral = Color::Hex(0xFF7F6B), kLagoon = Color::Hex(0x35C6E0),
                kFoam = Color::Hex(0xD8FAFF), kMint = Color::Hex(0x6FDDC4), kStraw = Color::Hex(0xEFC468);

// It leans along x.
Mesh Palm(Color leaves) {
    // Each entry is a centre and a radius. The last centre, (0.85, 3.1, 0), is also where the
    // crown is placed below, so the two have to change together.
    Mesh trunk = Tube({{{}, 0.24f}, {{0.15f, 1.2f, 0}, 0.18f}, {{0.45f, 2.3f, 0}, 0.15f}, {{0.85f, 3.1f, 0}, 0.13f}},
                      paint::wood);
    // Rises from the origin and droops outwards along z. Scaling the height by 0.4 turns the round
    // tube into a flat leaf: at its widest it keeps a radius of 0.3 sideways but only 0.12
    // upwards.
    Mesh frond =
        Tube({{{}, 0.05f}, {{0, 0.9f, 0.55f}, 0.3f}, {{0, 0.6f, 1.15f}, 0.28f}, {{0, -0.9f, 1.7f}, 0.01f}}, leaves, 4)
            .Scaled(1, 0.4f, 1)
            .Faceted();
    return trunk +
           (Around(frond, 7) + Around(Sphere(0.17f, paint::bark, 5).At(0, -0.12f, 0.22f), 3)).At(0.85f, 3.1f, 0);
}

Mesh Sunshade(Color stripe) {
    Mesh canopy = Cone(1.15f, 0.5f, kWhite, 8).Faceted([stripe](Vec3 centre) {
        // The two tests cut the circle into eight wedges that alternate, one for each side of the
        // cone. A centre at (0.9, 0.4) passes both and gets the stripe, (0.4, 0.9) passes only the
        // first and stays white, and (-0.4, 0.9) fails both and gets the stripe again. Another
        // number of sides would break the pattern.
        return (centre.x * centre.z > 0) == (std::abs(centre.x) > std::abs(centre.z)) ? stripe : kWhite;
    });
    return Cylinder(0.04f, 1.8f, kWhite, 5) + canopy.At(0, 1.6f, 0);
}

// Flat and at height zero, so callers lift it a little where it lies on another flat shape; at
// equal heights the two surfaces would flicker.
Mesh Starfish(Color color) { return Polygon(StarOutline(5, 0.13f, 0.34f), color); }

Mesh Coral(Color color) {
    Mesh branch = Tube({{{}, 0.08f}, {{0, 0.25f, 0.25f}, 0.08f}, {{0, 0.6f, 0.3f}, 0.04f}}, color, 4);
    return Around(branch, 4) + Cone(0.1f, 0.85f, color.Shaded(1.1f), 4, 0.04f);
}

Mesh Sandcastle() {
    // One tower serves five times, at the four corners and larger in the middle. It is 0.45 + 0.2
    // = 0.65 high, so the middle one reaches 0.91, and the flag at 0.9 starts at its tip.
    Mesh tower = Cone(0.17f, 0.45f, kStraw, 6, 0.13f) + Cone(0.17f, 0.2f, kStraw.Shaded(0.9f), 6).At(0, 0.45f, 0);
    return Box({0.6f, 0.3f, 0.5f}, kStraw) + Around(tower.At(0.28f, 0, 0.28f), 4) + tower.Scaled(1.4f) +
           Box({0.26f, 0.18f, 0.02f}, paint::red).At(0.12f, 0.9f, 0);
}

Mesh Surfboard(Color color) {
    // The board reaches 1.15 below its centre but is raised by only 0.85, so the lowest 0.3 is
    // sunk in the ground. The white stripe is thicker than the board, 0.1 against 0.08, and so
    // shows on both faces.
    return (Sphere(1, color, 8).Scaled(0.36f, 1.15f, 0.08f) + Sphere(1, kWhite, 6).Scaled(0.09f, 1.1f, 0.1f))
        .At(0, 0.85f, 0);
}

Mesh Boat(Color hull, Color sail) {
    // The bow points along +x. The same outline makes the foam, the hull and the deck, which lies
    // at 0.41 to clear the hull's top at 0.4.
    const std::vector<Vec2> outline{{-1.2f, -0.5f}, {0.5f, -0.6f}, {1.5f, 0}, {0.5f, 0.6f}, {-1.2f, 0.5f}};
    // The sails leave room for the mast, which fills x from 0.12 to 0.22: the mainsail ends at
    // 0.1, and the jib, once moved by 0.35, starts at 0.25.
    Mesh mainsail = Upright(Prism({{-1.05f, -0.3f}, {0.1f, -0.3f}, {0.1f, 1.5f}}, 0.04f, sail));
    Mesh jib = Upright(Prism({{-0.1f, -0.3f}, {0.85f, -0.3f}, {-0.1f, 1.2f}}, 0.04f, kWhite)).At(0.35f, 0, 0);
    return Polygon(outline, kFoam).Scaled(1.2f).At(0, 0.02f, 0) + Prism(outline, 0.4f, hull) +
           Polygon(outline, paint::paper).Scaled(0.8f).At(0, 0.41f, 0) +
           Cylinder(0.05f, 2.4f, paint::bark, 5).At(0.17f, 0, 0) + (mainsail + jib).At(0, 0.85f, 0);
}

Mesh Waves() {
    // The second disc is slightly larger, higher and shifted along z, so it hides the foam except
    // for a crescent: the foam reaches z = -0.3 and its cover only -0.23.
    Mesh crest =
        Repeated(Disc(0.3f, kFoam, 8) + Disc(0.32f, kWhite, 8).InSlot(1).At(0, 0.005f, 0.09f), 2, {0.56f, 0, 0});
    // Each disc is 1.15 wide at a spacing of 1, so they overlap into an unbroken edge. The copy
    // scaled by -1 lines the opposite bank.
    Mesh surf = Repeated(Disc(0.5f, kFoam, 8).Scaled(1.15f, 1, 0.45f), 4, kRight).At(0, 0, -2.2f);
    return crest.At(-1, 0, -0.9f) + crest.At(0.9f, 0, 0.3f) + crest.At(-0.7f, 0, 1.5f) + surf + surf.Scaled(1, 1, -1);
}

// Planks 0.52 deep at a spacing of 0.6 leave gaps of 0.08.
Mesh Jetty() { return Repeated(Box({2.2f, 0.1f, 0.52f}, paint::wood), 8, {0, 0, 0.6f}); }

Mesh Torch() {
    return Cylinder(0.06f, 1.4f, paint::bark, 5) + Cone(0.09f, 0.35f, kStraw, 6, 0.18f).At(0, 1.3f, 0) +
           Cone(0.14f, 0.4f, paint::orange, 5).At(0, 1.65f, 0);
}

Mesh Lighthouse() {
    Mesh tower;
    // The top radius of each ring is the lower radius of the next, 1.3 to 1.2 and then 1.2 to 1.1,
    // so the wall tapers without steps. The five rings end at height 5, where the lamp room
    // stands.
    for (float level : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        Color color = std::fmod(level, 2) == 0 ? paint::red : kWhite;
        tower += Cone(1.3f - level * 0.1f, 1, color, 10, 1.2f - level * 0.1f).At(0, level, 0);
    }
    return tower + Cylinder(0.6f, 0.8f, paint::yellow, 8).At(0, 5, 0) + Cone(1, 0.8f, paint::red, 8).At(0, 5.8f, 0);
}

StoreStyle IceCreamParlour() {
    Mesh scoops, starfish;
    const Color flavours[] = {paint::pink, paint::cream, paint::bark};
    // std::exchange passes the current x and then advances it, which gives -0.53, 0 and 0.53.
    // Domes 0.6 wide at that spacing overlap slightly.
    for (float x = -0.53f; Color flavour : flavours)
        scoops += Dome(0.3f, flavour, 7).At(std::exchange(x, x + 0.53f), 0, 0);
    // The square of z bends the row into an arc: x is about -2.12 at z = ±0.8 and -1.51 at z =
    // ±2.4.
    for (float z : {-2.4f, -0.8f, 0.8f, 2.4f})
        starfish += Starfish(z > 0 ? kCoral : paint::yellow).Turned(0, z * 40, 0).At(-2.2f + z * z * 0.12f, 0, z);
    return {
        .walls = Color::Hex(0x35C2A8),
        .awning = paint::pink,
        .floorLight = Color::Hex(0xFFF8EA),
        .floorDark = Color::Hex(0xC9F3E8),
        .stalls = Color::Hex(0xFFC2D6),
        .counters = kWhite,
        .counterTops = Color::Hex(0xF2709C),
        .uniform = paint::pink,
        .ornament = Coral(kCoral).Scaled(1.3f),
        .mascot = GoodFor("🍦").model().Scaled(3.4f),
        .coping = scoops,
        .inlay = starfish,
    };
}

StoreStyle BeachShop() {
    // A spacing of a third of the coping's length lets the row run on evenly from one piece to the
    // next.
    Mesh thatch = Repeated(Cone(0.42f, 0.38f, kStraw, 5).Faceted(), 3, kRight * (plan::kCopingLength / 3));
    Mesh drift = Disc(1, kSand, 12).Scaled(1.3f, 1, 2.3f) + Disc(1.1f, kSand, 10).At(-0.7f, 0, 1.6f);
    return {
        .walls = Color::Hex(0x3FB4E8),
        .trim = kStraw,
        .awning = paint::orange,
        .floor = StoreStyle::Floor::Planks,
        .floorLight = Color::Hex(0xC9EFF2),
        .floorDark = Color::Hex(0x9ADBE6),
        .stalls = kStraw,
        .counters = kStraw,
        .counterTops = kCoral,
        .uniform = paint::orange,
        .ornament = Sandcastle(),
        .mascot = Surfboard(paint::yellow).Turned(14, 0, 0) +
                  Surfboard(kCoral).Turned(14, 0, -20).At(0.55f, 0, 0.1f).Paired(),
        .coping = thatch,
        .inlay = drift.At(-2.4f, 0, 0) + Starfish(kCoral).At(-2.2f, 0.004f, -1) +
                 Starfish(paint::purple).Turned(0, 30, 0).Scaled(0.8f).At(-2.9f, 0.004f, 1.9f),
    };
}

LandStyle Lagoon() {
    using namespace outdoors;
    // Palms lean along +x, so those to the right of the stores are turned by 170 or 200 degrees
    // below and the one on the left is not: all three lean towards the stores.
    const Mesh palm = Palm(Color::Hex(0x3CBF5C)), pale = Palm(Color::Hex(0x7AD44E));
    return {
        .ground = kSand,
        .pavement = Color::Hex(0xF7DDA0),
        .road = kLagoon,
        .haze = Color::Hex(0xBFF0F7),
        .trees = {palm, pale, palm, Sunshade(kCoral), Sunshade(paint::blue)},
        .undergrowth = {Starfish(kCoral).At(0, 0.02f, 0), Coral(paint::pink), Rock(paint::cream), Sandcastle()},
        .houses = {Cottage(kMint, kStraw), Cottage(kWhite, paint::blue), Cottage(kCoral, kStraw)},
        .vehicles = {Boat(kWhite, kCoral), Boat(paint::red, paint::yellow), Boat(paint::ink, paint::pink)},
        .landmarks = {{Lighthouse(), {10.5f, 0, -14}}},
        .besideStores = {{pale.Turned(0, 170, 0), {7.9f, 0, 1.6f}},
                         {palm, {-8.1f, 0, -2.2f}},
                         {palm.Turned(0, 200, 0), {8.3f, 0, -5.4f}},
                         {Sunshade(kCoral), {2.4f, 0, 2.7f}}},
        .markings = Waves(),
        .crossing = Jetty(),
        .lamp = Torch(),
    };
}

}  // namespace

// The ids are the keys by which BuildLocation looks up the store records, so they must match them.
LocationStyle CoralCove() {
    return {.stores = {{{"ice-cream-parlour", IceCreamParlour()}, {"beach-shop", BeachShop()}}},
            .land = Lagoon(),
            .animals = {animals::Crab(paint::red), animals::Turtle(), animals::Flamingo()}};
}

}  // namespace vestiq
