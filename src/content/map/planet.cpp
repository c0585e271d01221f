/*
 * Makes the meshes of the map's globe from formulas and fixed random seeds, so each run gives the
 * same planet. Elevation is the heart of it: the height of the ground, its colour and the places
 * where scenery may stand are all worked out from it, which keeps them in step. The table of
 * regions decides where the continents lie and what grows on them. Directions are unit vectors
 * from the planet's centre.
 */
#include "content/map/planet.h"

#include <algorithm>

#include "content/ui/theme.h"
#include "engine/core/random.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

constexpr Color kDeepSea = Color::Hex(0x2F7FE0);
constexpr Color kSea = Color::Hex(0x3D9BF5);
constexpr Color kShallows = Color::Hex(0x74CDF5);
constexpr Color kSand = Color::Hex(0xF6DFA0);
constexpr Color kSnow = Color::Hex(0xF6FAFF);
constexpr Color kBark = Color::Hex(0x9A6A43);
constexpr float kLandRise = 0.34f;

// Variety changes just the colour here. Like the other scenery, it is built upwards from the
// origin, where Stood plants it.
Mesh RoundTree(float variety) {
    Color leaves = Lerp(Color::Hex(0x2E9E55), Color::Hex(0x7CC944), variety);
    return Cylinder(0.06f, 0.25f, kBark, 4) + Geosphere(0.25f, leaves, 0).Faceted().At(0, 0.42f, 0);
}

Mesh Palm(float variety) {
    Mesh crown = Prism(StarOutline(5, 0.1f, 0.42f), 0.05f, Lerp(Color::Hex(0x1FA876), Color::Hex(0x35BE5C), variety));
    return Cylinder(0.05f, 0.6f, kBark, 4) + crown.Turned(12, 0, 0).At(0, 0.6f, 0);
}

// Six in ten are firs, as variety is spread evenly from 0 to 1. The snow cap starts at 0.62 with
// radius 0.3, just where the rock below it is cut off.
Mesh PeakOrFir(float variety) {
    if (variety < 0.6f) return Cone(0.22f, 0.7f, Color::Hex(0x2C8C77), 5).Faceted();
    return (Cone(0.62f, 0.62f, Color::Hex(0x97A3C7), 5, 0.3f) + Cone(0.3f, 0.58f, kSnow, 5).At(0, 0.62f, 0)).Faceted();
}

Mesh Tower(float variety) {
    constexpr Color kLights[] = {Color::Hex(0xFF7BC1), Color::Hex(0x5FE3F0), Color::Hex(0xFFD45E)};
    float height = 0.35f + variety * 0.8f;
    // The light changes with each thirtieth of variety, so its colour is not tied to the height.
    // For example 0.5 gives a height of 0.75 and 15 % 3 = 0, the first light.
    return Box({0.36f, height, 0.36f}, Color::Hex(0x5653B8)) +
           Box({0.28f, 0.08f, 0.28f}, kLights[static_cast<int>(variety * 30) % 3]).At(0, height, 0);
}

// Angles are in degrees. The ids are also used to look up each location's data, and the markers
// are added to the map in this order.
const Region kRegions[] = {
    {"willow-green", {24, 0}, theme::red, Color::Hex(0x8BD264), Color::Hex(0x55B857), RoundTree},
    {"coral-cove", {14, 84}, theme::yellow, Color::Hex(0xF3D687), Color::Hex(0x7FD98B), Palm},
    {"frostpeak", {32, 180}, theme::blue, Color::Hex(0xD5E6F7), kSnow, PeakOrFir},
    {"lumen-city", {18, -88}, theme::purple, Color::Hex(0xB7A6EE), Color::Hex(0x8F83DC), Tower},
};

// The largest dot product means the smallest angle, so this is the nearest region. On a tie the
// earlier one wins.
const Region& RegionAt(Vec3 direction) {
    return *std::ranges::max_element(kRegions, {},
                                     [&](const Region& region) { return glm::dot(region.Direction(), direction); });
}

float Ripple(Vec3 p) {
    return std::sin(p.x + 1.7f * std::sin(p.y)) * std::sin(p.y + 1.3f * std::sin(p.z)) * std::cos(p.z + p.x);
}

// Above 0 is land: a continent round each region, with a ragged coast, and a belt of islands in the south.
float Elevation(Vec3 direction) {
    // Distances are straight lines through the unit sphere, so before the ripples a continent
    // reaches 0.55, or about 32 degrees, from its centre.
    float nearness = 0.55f - glm::distance(direction, RegionAt(direction).Direction());
    float isles = 0.045f - 0.75f * std::abs(direction.y + 0.52f);
    // The floor of -0.2 keeps open sea shallow enough to vary. Even with both ripples at their
    // peak it comes to 0.07, below the 0.1 that scenery needs.
    return std::max({nearness, isles, -0.2f}) + 0.2f * Ripple(direction * 3.6f + 2.0f) +
           0.07f * Ripple(direction * 9.0f);
}

// Sea is flat at 10 and land levels off at 10.34, with the slope between elevations 0 and 0.1.
// Halfway, at 0.05, the radius is 10.17.
float GroundRadius(Vec3 direction) {
    return kPlanetRadius + kLandRise * glm::smoothstep(0.0f, 0.1f, Elevation(direction));
}

Color GroundColor(Vec3 point) {
    Vec3 direction = glm::normalize(point);
    float elevation = Elevation(direction), speckle = 1 + 0.035f * Ripple(point * 41.0f);
    // The order of these tests matters: the poles are snow over sea and land alike, and each later
    // test relies on the earlier ones having failed.
    if (std::abs(direction.y) > 0.955f + 0.02f * Ripple(direction * 12.0f)) return kSnow.Shaded(speckle);
    // The edges run downwards, so the blend grows with depth: -0.15 is halfway to the deep colour.
    if (elevation < -0.05f) return Lerp(kSea, kDeepSea, glm::smoothstep(-0.05f, -0.25f, elevation)).Shaded(speckle);
    if (elevation < 0) return kShallows.Shaded(speckle);
    if (elevation < 0.045f) return kSand.Shaded(speckle);
    const Region& region = RegionAt(direction);
    return Lerp(region.lowland, region.highland, glm::smoothstep(0.1f, 0.4f, elevation)).Shaded(speckle);
}

Vec3 AnyDirection(RandomSource& random) {
    // An even spread of y gives an even spread over the sphere. An even spread of latitude would
    // crowd the poles.
    float y = random.Range(-1, 1), around = random.Range(0, 2 * kPi), ring = std::sqrt(1 - y * y);
    return {ring * std::cos(around), y, ring * std::sin(around)};
}

Mesh Stood(const Mesh& thing, Vec3 direction, float radius, float scale) {
    return thing.Transformed(Compose(direction * radius, Standing(direction), Vec3(scale)));
}

}  // namespace

Vec3 Region::Direction() const {
    float latitude = Radians(latitudeAndLongitude.x), longitude = Radians(latitudeAndLongitude.y);
    return {std::cos(latitude) * std::sin(longitude), std::sin(latitude), -std::cos(latitude) * std::cos(longitude)};
}

std::span<const Region> Regions() { return kRegions; }

Quat Standing(Vec3 direction) { return LookRotation(-direction) * Euler(-90, 0, 0); }

Mesh Planet() {
    // This works because the sphere has radius 1, so a vertex's position is also its direction.
    auto raise = [](Mesh::Vertex& vertex) { vertex.position *= GroundRadius(vertex.position); };
    Mesh planet = Geosphere(1, kWhite, 4).Reshaped(raise).Faceted(GroundColor);
    RandomSource random(7);
    for (int attempt = 0; attempt < 900; ++attempt) {
        Vec3 direction = AnyDirection(random);
        const Region& region = RegionAt(direction);
        // Keeps scenery off beaches and slopes, and leaves a clearing round the region's centre
        // for its marker. Rejected tries are not made up for, so 900 is an upper limit.
        if (Elevation(direction) < 0.1f || glm::distance(direction, region.Direction()) < 0.24f) continue;
        Mesh thing = region.scenery(random.Value());
        // Sunk by 0.05, since the flat faces dip below the true curve between their corners and
        // things would seem to float.
        planet += Stood(thing, direction, GroundRadius(direction) - 0.05f, random.Range(0.9f, 1.35f));
    }
    return planet;
}

Mesh Clouds() {
    Mesh puff = Sphere(0.55f, kWhite, 8);
    Mesh cloud = (puff + puff.Scaled(0.72f).At(0.62f, -0.05f, -0.1f).Paired()).Scaled(1, 0.7f, 0.9f);
    Mesh clouds;
    RandomSource random(3);
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees go once round, taking turns between two belts on either side
        // of the equator.
        Vec3 direction = Euler(i % 2 == 0 ? random.Range(-62, -40) : random.Range(30, 55), 30.0f * i, 0) * kForward;
        clouds += Stood(cloud, direction, kPlanetRadius + 1.5f, random.Range(0.9f, 1.4f));
    }
    return clouds;
}

Mesh Stars() {
    // Stood points a thing's upper side away from the planet, so the star is turned over first to
    // face inwards.
    Mesh star = Polygon(StarOutline(4, 0.1f, 0.3f), Color::Hex(0xE4E8FF)).Turned(180, 0, 0), stars;
    RandomSource random(11);
    for (int i = 0; i < 900; ++i) {
        Vec3 direction = AnyDirection(random);
        stars += Stood(star, direction, 90, random.Range(0.7f, 2.2f));
    }
    return stars;
}

Mesh Marker(Color accent) {
    Mesh shop =
        Box({0.8f, 0.5f, 0.6f}, theme::card, 0.04f) + Box({0.88f, 0.1f, 0.68f}, theme::teal, 0.03f).At(0, 0.5f, 0);
    for (int stripe = 0; stripe < 5; ++stripe) {
        Mesh cloth = Box({0.17f, 0.04f, 0.26f}, stripe % 2 == 0 ? accent : kWhite).Turned(-25, 0, 0);
        shop += cloth.At(0.17f * (stripe - 2), 0.36f, -0.4f);
    }
    Mesh head = Sphere(0.27f, accent, 14) + Sphere(0.12f, kWhite).At(0, 0.03f, -0.19f);
    // Turning the cone over puts its tip at -0.45, and the lift brings it back to the origin. The
    // later lean of 40 degrees therefore pivots on the tip, which stays just above the roof.
    Mesh pin = Cone(0.23f, 0.45f, accent, 14).Turned(180, 0, 0).At(0, 0.45f, 0) + head.At(0, 0.58f, 0);
    return Cylinder(0.82f, 0.22f, kWhite, 20, 0.05f).At(0, -0.12f, 0) + shop.At(0, 0.1f, 0) +
           pin.Turned(40, 0, 0).At(0, 0.72f, 0);
}

}  // namespace vestiq
