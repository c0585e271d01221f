/*
 * Builds the scenery around a line of stores that runs towards negative z, one street and one
 * store to each pitch. Ground and streets come first, then landmarks and houses, and plants last.
 * That order matters: landmarks and houses record their bounds in a shared list, and planting
 * keeps clear of whatever is in it. Traffic and planting draw from one random source with a fixed
 * seed, so an extra draw early on shifts everything placed after it.
 */
#include "content/store/land.h"

#include <algorithm>
#include <cmath>

#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "engine/core/random.h"
#include "engine/mesh/shapes.h"
#include "engine/render/blob_shadow.h"
#include "framework/visuals/named_color.h"
#include "presentation/scenery/ambient_motion.h"

namespace vestiq {
namespace {

using namespace plan;

// The land is made in square patches, so that only those in view are drawn.
constexpr float kPatch = 8;
// Four patches of 8 on either side of the middle, so greenery covers x from -32 to 32 while the
// bare ground goes on to the horizon.
constexpr int kPatchesAside = 4;
constexpr float kHorizon = 120;
constexpr float kNorthEdge = 34;
constexpr float kHouseZ = kStreetEnd + 2.8f;

// The white in one slot of a prop takes a colour of the location's palette.
void PaintFromPalette(Ref<MeshRenderer> prop, int slot, const std::string& name) {
    auto paint = prop->GetObject()->Add<NamedColor>();
    paint->color = paint->materialName = prop->materials.at(slot).name = name;
}

class LandBuilder {
public:
    // Keeps only a reference to the style, which must outlive the builder. BuildLand meets this by
    // using the builder up within a single expression.
    LandBuilder(const LandStyle& style, int storeCount) : style(style), storeCount(storeCount) {}

    Ref<Object> Build() {
        LayGround();
        for (int store = 0; store < storeCount; ++store) LayStreet(-kStorePitch * static_cast<float>(store));
        PlaceLandmarks();
        PlaceHouses();
        // Each z is the near edge of a row of patches, and the corner passed on is its far edge.
        // With one store the rows start at 34, 26 and so on down to -54, which is the last above
        // the south edge of -59.
        for (float z = kNorthEdge; z > SouthEdge(); z -= kPatch) {
            for (int x = -kPatchesAside; x < kPatchesAside; ++x) Plant({static_cast<float>(x) * kPatch, 0, z - kPatch});
        }
        return land;
    }

private:
    float SouthEdge() const { return -kStorePitch * static_cast<float>(storeCount) - 8; }

    // There is none under the streets and the stores, where it would only cost time to draw.
    void LayGround() {
        Mesh ground;
        // Works out only the side of positive x and leaves the other to Paired. From 6.4, for
        // example, a plot is 113.6 wide with its centre at 63.2, and so reaches from the store's
        // side to the horizon at 120.
        auto fill = [&](float fromX, float north, float south) {
            Mesh plot = Tile({kHorizon - fromX, north - south}, kWhite);
            ground += plot.At((kHorizon + fromX) / 2, 0, (north + south) / 2).Paired();
        };
        // The ground runs 0.1 in under the street's edge, so that no gap shows at the seam.
        fill(0, kNorthEdge, kStreetEnd - 0.1f);
        fill(0, kHorizon, kNorthEdge);
        for (int store = 0; store < storeCount; ++store) {
            float z = -kStorePitch * static_cast<float>(store);
            fill(kHalfWidth, z + 0.1f, z - kLength);
            // Behind a store the ground stops where the next street begins: for the first, from
            // -38.4 to -41, as that street covers -41 to -51. The last store has no street behind
            // it, so its ground runs on for the full horizon.
            fill(0, z - kLength, z - (store + 1 < storeCount ? kStorePitch - kStreetEnd : kHorizon));
        }
        PaintFromPalette(GroundProp(land, "ground", ground, {0, -0.06f, 0}), 0, "ground");
    }

    void LayStreet(float z) {
        // Streets lie at -0.03 and the ground at -0.06, so the street wins where the two overlap.
        auto street = Point(land, "street", {0, -0.03f, z});
        auto band = [](float from, float to, float length, Color color) {
            return Tile({length, to - from}, color).At(0, 0, (from + to) / 2);
        };
        auto slabs = [&](float from, float to) {
            return band(from, to, 2, style.pavement).At(-1, 0, 0) +
                   band(from, to, 2, style.pavement.Shaded(0.97f)).At(1, 0, 0);
        };
        // Comes to 6, halfway between the kerbs at 3.6 and 8.4. Kerbs, markings, crossing and both
        // lanes are placed from it.
        constexpr float kMiddle = (kPavementEnd + kRoadEnd) / 2;
        Mesh kerbs = Repeated(Box({4, 0.08f, 0.22f}, style.pavement.Shaded(1.08f)), 2, {0, 0, kRoadEnd - kPavementEnd})
                         .At(0, 0, kMiddle);
        // One stretch is 4 long, with two paving slabs of slightly different shade to each side.
        // The roadway alone goes in slot 1, in white, so that the palette colours it and leaves
        // the pavement as it is.
        Mesh stretch = slabs(0, kPavementEnd) + slabs(kRoadEnd, kStreetEnd) +
                       band(kPavementEnd, kRoadEnd, 4, kWhite).InSlot(1) + kerbs + style.markings.At(0, 0.01f, kMiddle);
        // 60 stretches of 4 make 240, which is the horizon's distance both ways. The crossing is
        // added after the repeat, so there is just one, in line with the door.
        auto road = GroundProp(
            street, "road",
            Repeated(stretch, static_cast<int>(kHorizon / 2), {4, 0, 0}) + style.crossing.At(kDoorX, 0.02f, kMiddle));
        PaintFromPalette(road, 1, "road");
        SolidProp(street, "lamps", Repeated(style.lamp, 7, {11, 0, 0}), {4.6f, 0, kPavementEnd - 0.35f});
        SolidProp(street, "benches", Repeated(outdoors::Bench(), 4, {11, 0, 0}), {-3, 0, kStreetEnd - 0.5f});
        StartTraffic(Point(street, "eastbound", {0, 0, kMiddle - 1.2f}), 4.2f);
        StartTraffic(Point(street, "westbound", {0, 0, kMiddle + 1.2f}), -3.4f);
    }

    // The sign of the speed gives the direction, and the mesh is turned to match. All vehicles in
    // a lane share one speed. The nearest starting places are 14 apart and each may shift by 3, so
    // at least 8 remains between two centres.
    void StartTraffic(Ref<Object> lane, float speed) {
        if (style.vehicles.empty()) return;
        for (float x : {-30.0f, -10.0f, 4.0f, 26.0f}) {
            Mesh mesh = random.Pick(style.vehicles).Turned(0, speed > 0 ? 0 : 180, 0);
            auto vehicle = FixedProp(lane, "vehicle", mesh, {x + random.Range(-3, 3), 0, 0})->GetObject();
            vehicle->Add<Cruise>()->speed = speed;
            vehicle->Add<BlobShadow>(Vec2(4, 2.3f));
        }
    }

    void PlaceLandmarks() {
        for (const auto& [mesh, position] : style.landmarks) PlaceLandmark(mesh, position);
        for (int store = 0; store < storeCount; ++store) {
            Vec3 origin{0, 0, -kStorePitch * static_cast<float>(store)};
            for (const auto& [mesh, position] : style.besideStores) PlaceLandmark(mesh, origin + position);
            if (!style.weather.empty())
                Effect(land, "weather", style.weather, origin + Vec3(0, 7, -14))->playOnEnable = true;
        }
    }

    void PlaceLandmark(const Mesh& mesh, Vec3 position) {
        // Anything lower than 0.2 is laid as a ground prop and the rest as a solid one. Either way
        // its bounds are taken, so nothing is planted on it.
        bool flat = mesh.GetBounds().max.y < 0.2f;
        taken.push_back((flat ? GroundProp : SolidProp)(land, "landmark", mesh, position)->WorldBounds());
    }

    void PlaceHouses() {
        // Eleven houses, from x = -29.5 to 32.5, go through the styles in turn: with three styles,
        // 0, 1, 2, 0 and so on. The test for an empty list also keeps the remainder below from
        // dividing by zero.
        for (int i = -5; i <= 5 && !style.houses.empty(); ++i) {
            const Mesh& house = style.houses[(i + 5) % style.houses.size()];
            taken.push_back(
                SolidProp(land, "house", house, {static_cast<float>(i) * 6.2f + 1.5f, 0, kHouseZ})->WorldBounds());
        }
    }

    void Plant(Vec3 corner) {
        Mesh patch = Scatter(style.trees, corner, 3, 1.25f) + Scatter(style.undergrowth, corner, 9, 0.6f);
        if (patch.TriangleCount() > 0) SolidProp(land, "greenery", patch, {0, -0.06f, 0});
    }

    // The number of tries is a limit and not a promise: a spot that is not free is dropped without
    // another draw, so crowded patches come out thinner. An accepted spot is taken at once, which
    // also keeps plants of the same patch apart.
    Mesh Scatter(const std::vector<Mesh>& kinds, Vec3 corner, int tries, float room) {
        Mesh all;
        for (; tries > 0 && !kinds.empty(); --tries) {
            Vec3 spot = corner + Vec3{random.Range(0, kPatch), 0, random.Range(0, kPatch)};
            Bounds plot = Bounds::Around(spot, Vec3(2 * room));
            if (!IsFree(plot)) continue;
            taken.push_back(plot);
            Mat4 place = Compose(spot, Euler(0, random.Range(0, 360), 0));
            // The scale is applied before the turn and the move, so a plant grows or shrinks about
            // its own foot and stays on its spot.
            place = place * Compose({}, {}, Vec3(random.Range(0.85f, 1.15f)));
            all += random.Pick(kinds).Transformed(place);
        }
        return all;
    }

    // The boxes reach from -1 to 1 in height and plots are centred on the ground, so in effect
    // only x and z decide. Buildings are widened by 0.6 to keep plants off the walls.
    bool IsFree(const Bounds& plot) const {
        for (int store = 0; store < storeCount; ++store) {
            float z = -kStorePitch * static_cast<float>(store);
            Bounds street{{-kHorizon, -1, z}, {kHorizon, 1, z + kStreetEnd}};
            Bounds building{{-kHalfWidth - 0.6f, -1, z - kLength - 0.6f}, {kHalfWidth + 0.6f, 1, z}};
            if (plot.Overlaps(street) || plot.Overlaps(building)) return false;
        }
        return std::ranges::none_of(taken, [&](const Bounds& other) { return plot.Overlaps(other); });
    }

    const LandStyle& style;
    int storeCount;
    Ref<Object> land = Object::Create("land");
    RandomSource random{11};
    std::vector<Bounds> taken;
};

}  // namespace

Ref<Object> BuildLand(const LandStyle& style, int storeCount) { return LandBuilder(style, storeCount).Build(); }

}  // namespace vestiq
