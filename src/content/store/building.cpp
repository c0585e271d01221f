/*
 * Builds the shell of a store from its style: floor, walls, doorway, decoration and the area where
 * people can walk. BuildBuilding makes one parent object and passes it through the steps, which
 * compose meshes around a local origin and then place them as props. The back wall stands at z = 0
 * and the store extends from there towards negative z. The floor, side walls and side coping are
 * divided into the same kFloorStrips strips, so their lengths have to agree.
 */
#include "content/store/building.h"

#include <algorithm>

#include "content/models/fittings.h"
#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "engine/core/random.h"
#include "engine/mesh/shapes.h"
#include "engine/navigation/navigation_surface.h"

namespace vestiq {
namespace {

using namespace plan;

constexpr float kLowWallHeight = 0.6f;
constexpr int kFloorStrips = 6;
// One strip spans the full width and a sixth of the length.
const Vec2 kStrip{2 * kHalfWidth, kLength / kFloorStrips};

// These two make one strip of the floor, from its near left corner.
Mesh Tiles(const StoreStyle& style) {
    // Both counts are even, so the checkerboard carries on unbroken from one strip to the next.
    // Cells are numbered row by row: 13 becomes (1, 1), whose even sum makes it light.
    const Size kCount{12, 6};
    Vec2 size = kStrip / Vec2(kCount);
    Mesh floor;
    for (int i = 0; i < kCount.x * kCount.y; ++i) {
        Size cell(i % kCount.x, i / kCount.x);
        Vec2 centre = (Vec2(cell) + 0.5f) * size;
        floor += Tile(size, (cell.x + cell.y) % 2 == 0 ? style.floorLight : style.floorDark).At(centre.x, 0, centre.y);
    }
    return floor;
}

// The random source is passed by reference, so each strip carries on the sequence and gets planks
// different from the last.
Mesh Planks(const StoreStyle& style, RandomSource& random) {
    constexpr int kRows = 10;
    const float depth = kStrip.y / kRows;
    Mesh floor;
    for (int row = 0; row < kRows; ++row) {
        for (float from = 0; from < kStrip.x;) {
            // The last plank is cut off at the edge and may be shorter than 2. As min then returns
            // the width itself, the loop's test ends exactly there.
            float to = std::min(from + random.Range(2, 4.5f), kStrip.x);
            // Even rows blend 0 to 0.45 of the way to the dark colour and odd rows 0.55 to 1, so
            // neighbouring rows stay distinct.
            Color color = Lerp(style.floorLight, style.floorDark, random.Range(0, 0.45f) + (row % 2 == 0 ? 0 : 0.55f));
            floor += Tile({to - from, depth}, color).At((from + to) / 2, 0, (static_cast<float>(row) + 0.5f) * depth);
            from = to;
        }
    }
    return floor;
}

void BuildFloor(Ref<Object> building, const StoreStyle& style) {
    // A constant seed gives the same planks each time the store is built.
    RandomSource random(3);
    for (int strip = 1; strip <= kFloorStrips; ++strip) {
        Mesh floor = style.floor == StoreStyle::Floor::Tiles ? Tiles(style) : Planks(style, random);
        // Raised slightly so that the inlay does not flicker against the floor in the same plane.
        floor += style.inlay.At(kHalfWidth, 0.005f, kStrip.y / 2);
        // The meshes grow from their near corner towards positive z, so counting starts at 1: the
        // first strip covers -kStrip.y to 0.
        GroundProp(building, "floor", floor, {-kHalfWidth, 0, -kStrip.y * static_cast<float>(strip)});
    }
}

Mesh Wall(Vec3 size, const StoreStyle& style) {
    // The trim sits on top of the given height and overhangs by 0.06 on each side. Decorate
    // repeats its 0.16 to find the top of the back wall.
    return Box(size, style.walls) + Box({size.x + 0.12f, 0.16f, size.z + 0.12f}, style.trim, 0.05f).At(0, size.y, 0);
}

void BuildBackWall(Ref<Object> building, const StoreStyle& style) {
    auto stretch = [&](float from, float to) {
        Mesh skirting = Box({to - from, 0.22f, kWallThickness + 0.06f}, style.walls.Shaded(0.8f));
        Furniture(building, "back wall", Wall({to - from, kWallHeight, kWallThickness}, style) + skirting,
                  {(from + to) / 2, 0, kWallThickness / 2});
    };
    // The outer ends run past the floor by a wall's thickness to close the corners with the side
    // walls. The inner ends stop 0.1 short of the opening on either side, where the doorposts
    // cover them.
    stretch(-kHalfWidth - kWallThickness, kDoorX - kDoorWidth / 2 - 0.1f);
    stretch(kDoorX + kDoorWidth / 2 + 0.1f, kHalfWidth + kWallThickness);
    Mesh windows = Repeated(fittings::ShopWindow({1.5f, 1.3f}), 3, {1.85f, 0, 0}).At(0, 1.2f, 0);
    FixedProp(building, "windows", windows + fittings::Awning(5.9f, style.awning).At(0, kWallHeight - 0.05f, 0),
              {0.55f, 0, 0});
}

void BuildDoorway(Ref<Object> building, const StoreStyle& style) {
    Mesh post = Box({0.3f, kWallHeight + 0.4f, 0.6f}, style.trim, 0.06f) +
                Sphere(0.22f, paint::gold, 10).At(0, kWallHeight + 0.58f, 0);
    SolidProp(building, "doorway", post.At(kDoorWidth / 2 + 0.1f, 0, 0).Paired(), {kDoorX, 0, kWallThickness / 2});
}

// The other walls are cut low, to let the player look in.
void BuildLowWalls(Ref<Object> building, const StoreStyle& style) {
    constexpr float kX = kHalfWidth + kWallThickness / 2;
    // The pillar stands at the front end of its strip, so the last pair marks the front corners
    // and none stands against the back wall.
    Mesh pillar = Wall({0.5f, kLowWallHeight + 0.3f, 0.5f}, style).At(0, 0, -kStrip.y / 2);
    // The extra 0.2 of length makes adjoining pieces overlap, which hides their rounded ends.
    Mesh sides =
        (Box({kWallThickness, kLowWallHeight, kStrip.y + 0.2f}, style.walls, 0.08f) + pillar).At(kX, 0, 0).Paired();
    for (int strip = 0; strip < kFloorStrips; ++strip) {
        SolidProp(building, "side walls", sides, {0, 0, -kStrip.y * (static_cast<float>(strip) + 0.5f)});
    }
    SolidProp(building, "front wall", Wall({2 * kX, kLowWallHeight, kWallThickness}, style),
              {0, 0, -kLength - kWallThickness / 2});
}

void Decorate(Ref<Object> building, const StoreStyle& style) {
    Furniture(building, "ornament", style.ornament, {0.35f, 0, -0.7f});
    const Vec3 top{0, kWallHeight + 0.16f, kWallThickness / 2};
    if (style.mascot.TriangleCount() > 0) SolidProp(building, "mascot", style.mascot, top + kRight * 5.0f);
    // A style without coping ends here, so anything that other styles need too must come before
    // this line.
    if (style.coping.TriangleCount() == 0) return;
    auto lay = [&](const Mesh& mesh, Vec3 position) {
        SolidProp(building, "coping", mesh, position)->materials[0].glows = style.copingGlows;
    };
    lay(Repeated(style.coping, 6, kRight * kCopingLength), top + kRight * 1.85f);
    Mesh side = Repeated(style.coping, 4, kRight * kCopingLength).Turned(0, 90, 0);
    Mesh sides = side.At(kHalfWidth + kWallThickness / 2, 0, 0).Paired();
    for (int strip = 0; strip < kFloorStrips; ++strip)
        lay(sides, {0, kLowWallHeight, -kStrip.y * (static_cast<float>(strip) + 0.5f)});
}

}  // namespace

void BuildBuilding(Ref<Object> store, const StoreStyle& style) {
    auto building = Object::Create("building", store);
    BuildFloor(building, style);
    BuildBackWall(building, style);
    BuildDoorway(building, style);
    BuildLowWalls(building, style);
    Decorate(building, style);
    // The surface goes on the store itself, not on the building object. Its two areas meet at the
    // outer face of the back wall, which lets a path run through the doorway between the floor and
    // the pavement.
    auto surface = store->Add<NavigationSurface>();
    surface->clearance = 0.4f;
    surface->floors = {
        {{-kHalfWidth, 0, -kLength}, {kHalfWidth, 0, kWallThickness}},
        {{-11, 0, kWallThickness}, {0, 0, kPavementEnd - 0.5f}},
    };
}

}  // namespace vestiq
