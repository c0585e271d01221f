/*
 * Turns level floors and obstacles into a navigation mesh with Recast, and searches it with
 * Detour. The constructor rasterises the floors into cells, cuts out the obstacles, outlines
 * polygons and loads them, each step working on the result of the one before. Every query first
 * goes through Locate, which finds the polygon to start from. Heights play no part: results are
 * set to `height`, the underside of the first floor.
 */
#include "engine/navigation/walkable_mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace vestiq {
namespace {

constexpr float kCell = 0.1f;
// In cells. The ground is level and open to the sky, so any small numbers do.
constexpr int kHeadroom = 3;
constexpr int kClimb = 1;
// Short edges make small polygons, through which the way found is close to the shortest.
constexpr int kLongestEdge = 30;
// A way through more polygons than this is cut off, and the path then ends short of its goal.
constexpr int kMostPolygons = 256;
constexpr int kMostCorners = 64;

const dtQueryFilter kAnyGround;

// Recast and Detour allocate with functions of their own, so each pointer carries the matching one
// to free it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the walkable mesh cannot be built");
}

Owned<rcCompactHeightfield> Rasterise(rcContext& context, const std::vector<Bounds>& floors) {
    Bounds all;
    for (const Bounds& floor : floors) {
        // The extra unit leaves empty cells round the edge and gives the grid some height even if
        // the floors are flat.
        all.Include(floor.min - Vec3(1));
        all.Include(floor.max + Vec3(1));
    }
    int width = 0, depth = 0;
    // Recast reads three floats from each address, so a Vec3 must be x, y and z with nothing
    // between.
    rcCalcGridSize(&all.min.x, &all.max.x, kCell, &width, &depth);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, width, depth, &all.min.x, &all.max.x, kCell, kCell));
    for (const Bounds& floor : floors) {
        auto corners = floor.Corners();
        // Corners 0, 4, 5 and 1 are the underside of the box, which these two triangles cover.
        Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[4].x, &corners[5].x, RC_WALKABLE_AREA, *field));
        Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[5].x, &corners[1].x, RC_WALKABLE_AREA, *field));
    }
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *ground));
    return ground;
}

void CutOut(rcContext& context, const std::vector<Bounds>& obstacles, float bodyRadius, rcCompactHeightfield& ground) {
    for (Bounds box : obstacles) {
        // Stretched over the whole height of the grid, an obstacle blocks the ground even if it
        // floats above it or sits below.
        box.min.y = ground.bmin[1];
        box.max.y = ground.bmax[1];
        rcMarkBoxArea(&context, &box.min.x, &box.max.x, RC_NULL_AREA, ground);
    }
    // Comes after the obstacles are marked, so that the margin is taken from them as well as from
    // the edge. A radius of 0.3 is 3 cells.
    Check(rcErodeWalkableArea(&context, static_cast<int>(std::lround(bodyRadius / kCell)), ground));
}

Owned<rcPolyMesh> Outline(rcContext& context, rcCompactHeightfield& ground) {
    // Counted in cells: an island under 0.16 square units is dropped, and a region under 4 is
    // merged with a neighbour where possible.
    constexpr int kSmallestRegion = 16, kSmallestUnmergedRegion = 400;
    Check(rcBuildDistanceField(&context, ground));
    Check(rcBuildRegions(&context, ground, 0, kSmallestRegion, kSmallestUnmergedRegion));
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, ground, 1, kLongestEdge, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // A search passes over polygons that have no flag set.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

void Load(const rcPolyMesh& polygons, dtNavMesh& mesh) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    std::ranges::copy(polygons.bmin, params.bmin);
    std::ranges::copy(polygons.bmax, params.bmax);
    // The vertices are stored as whole numbers of cells, so these sizes must be the ones used to
    // rasterise.
    params.cs = params.ch = params.walkableClimb = kCell;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // The flag hands the data to the mesh, which frees it.
    Check(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

// At least one floor is needed: at(0) throws for an empty list.
WalkableMesh::WalkableMesh(const std::vector<Bounds>& floors, const std::vector<Bounds>& obstacles, float bodyRadius)
    : height(floors.at(0).min.y),
      mesh(dtAllocNavMesh(), dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    constexpr int kSearchNodes = 2048;
    rcContext context(false);
    auto ground = Rasterise(context, floors);
    CutOut(context, obstacles, bodyRadius, *ground);
    Load(*Outline(context, *ground), *mesh);
    Check(dtStatusSucceed(query->init(mesh.get(), kSearchNodes)));
}

std::optional<Vec3> WalkableMesh::Nearest(Vec3 point) const {
    Spot spot = Locate(point);
    return spot.polygon == 0 ? std::nullopt : std::optional(spot.point);
}

std::vector<Vec3> WalkableMesh::FindPath(Vec3 from, Vec3 to) const {
    Spot start = Locate(from), end = Locate(to);
    if (start.polygon == 0 || end.polygon == 0) return {};
    dtPolyRef corridor[kMostPolygons];
    int length = 0, count = 0;
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &kAnyGround, corridor, &length,
                    kMostPolygons);
    Vec3 corners[kMostCorners];
    query->findStraightPath(&start.point.x, &end.point.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                            kMostCorners);
    for (Vec3& corner : corners) corner.y = height;
    // The first corner is the start itself, so it is dropped: 3 corners found give a path of 2.
    // The smaller of count and 1 keeps the range valid when none were found.
    return {corners + std::min(count, 1), corners + count};
}

// Goes towards the target over connected ground and slides along any edge in the way, so the end
// may be short of it or to one side. A start with no ground near is returned unchanged.
Vec3 WalkableMesh::Slide(Vec3 from, Vec3 to) const {
    constexpr int kMostVisited = 16;
    Spot start = Locate(from);
    if (start.polygon == 0) return from;
    dtPolyRef visited[kMostVisited];
    int count = 0;
    Vec3 end;
    query->moveAlongSurface(start.polygon, &start.point.x, &to.x, &kAnyGround, &end.x, visited, &count, kMostVisited);
    return {end.x, height, end.z};
}

WalkableMesh::Spot WalkableMesh::Locate(Vec3 point) const {
    Spot spot;
    point.y = height;
    // The narrow search is enough for a point on the ground, and the wide one finds ground up to
    // about 4 units off. A polygon of 0 after both means there is none.
    for (float reach : {kCell, 4.0f}) {
        Vec3 extent(reach, 1, reach);
        query->findNearestPoly(&point.x, &extent.x, &kAnyGround, &spot.polygon, &spot.point.x);
        // A polygon's bounds can touch the narrow box while its surface is further off, so a
        // distant hit is not trusted until the wide search has compared more of them.
        if (spot.polygon != 0 && glm::distance(spot.point, point) < 0.5f) break;
    }
    spot.point.y = height;
    return spot;
}

}  // namespace vestiq
