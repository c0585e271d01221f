/*
 * Builds solids and flat shapes out of vertices with ready-made normals. Most round shapes are a
 * profile turned about the y axis: Lathe derives the profile's normals, Sweep makes a ring of
 * vertices for each of its points, and Skin joins the rings; Tube lays its own rings before
 * calling Skin. Triangles take their front side from the vertex normals, so those must be right
 * before any face is added. Hard edges come from placing vertices twice with different normals.
 */
#include "engine/mesh/shapes.h"

#include <algorithm>
#include <cmath>

namespace vestiq {
namespace {

// From z round towards x.
Vec2 Spoke(int index, int count) {
    // With a count of 12, index 0 gives (0, 1), which is along z, and index 3 gives (1, 0), along
    // x.
    float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return {std::sin(angle), std::cos(angle)};
}

Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

// Joins each ring of `sides` vertices to the next.
void Skin(Mesh& mesh, int sides) {
    // The mesh must hold nothing but whole rings. With 6 sides and 18 vertices this joins ring 0
    // to 6 and 6 to 12, then stops; the modulo joins side 5 back to side 0. Between two rings in
    // the same place the quads have no area and vanish, which is what lets a profile point be
    // doubled.
    for (uint32_t ring = 0; ring + sides < mesh.Vertices().size(); ring += sides) {
        for (int side = 0; side < sides; ++side) {
            uint32_t a = ring + side;
            uint32_t b = ring + (side + 1) % sides;
            mesh.AddQuad(a, b, b + sides, a + sides);
        }
    }
}

// Both are in the plane of the profile: x is the distance from the axis and y the height.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

Mesh Sweep(const std::vector<ProfilePoint>& profile, Color color, int sides) {
    Mesh mesh;
    for (const auto& [position, normal] : profile) {
        for (int side = 0; side < sides; ++side) {
            Vec2 out = Spoke(side, sides);
            // Only the x parts are turned round the axis, so a normal of unit length in the
            // profile stays so in space.
            mesh.AddVertex({OnGround(out * position.x, position.y), OnGround(out * normal.x, normal.y), color});
        }
    }
    Skin(mesh, sides);
    return mesh;
}

// The corners lie on the unit sphere, so each position is its own normal. Every split pushes the
// middles of the edges out to the sphere and makes four faces of one: 2 splits give 16.
void AddGeoFace(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Color color, int splits) {
    if (splits == 0) {
        uint32_t first = mesh.AddVertex({a, a, color});
        for (Vec3 corner : {b, c}) mesh.AddVertex({corner, corner, color});
        return mesh.AddTriangle(first, first + 1, first + 2);
    }
    Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    for (const auto& [p, q, r] : {std::array{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}}) {
        AddGeoFace(mesh, p, q, r, color, splits - 1);
    }
}

}  // namespace

// Each corner has three vertices, one on each face that meets there. Bit n of a corner is its side along axis n.
Mesh Box(Vec3 size, Color color, float bevel) {
    Mesh mesh;
    Vec3 half = size * 0.5f;
    // A bevel beyond the smallest half would carry the inset corners past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    for (Vec3 side : Bounds{Vec3(-1), Vec3(1)}.Corners()) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = side[axis];
            // Moves the corner in by the bevel along the two other axes. For a size of 2 and a
            // bevel of 0.2, the x vertex of the corner (1, 1, 1) is at (1, 0.8, 0.8), before the
            // lift that stands the box on the ground.
            mesh.AddVertex({side * (half - bevel) + normal * bevel + kUp * half.y, normal, color});
        }
    }
    auto at = [](uint32_t corner, uint32_t axis) { return corner * 3 + axis; };
    for (uint32_t corner = 0; corner < 8; ++corner) {
        // Fills the cut-off corner. Without a bevel its three vertices coincide, and it is left
        // out.
        mesh.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (uint32_t axis = 0; axis < 3; ++axis) {
            uint32_t u = (axis + 1) % 3, v = (axis + 2) % 3;
            uint32_t along = corner | 1 << axis, alongU = corner | 1 << u, alongV = corner | 1 << v;
            // The strip along an edge, between the two faces that meet there. It is added from the
            // end whose bit is clear, so each edge gets one.
            if (along != corner) mesh.AddQuad(at(corner, u), at(along, u), at(along, v), at(corner, v));
            // A face is added only from the corner with both bits clear. Corner 0 and axis 0 give
            // the corners 0, 2, 6 and 4, the face at negative x.
            if (alongU == corner || alongV == corner) continue;
            mesh.AddQuad(at(corner, axis), at(alongU, axis), at(alongU | alongV, axis), at(alongV, axis));
        }
    }
    return mesh;
}

Mesh Cylinder(float radius, float height, Color color, int sides, float bevel) {
    const Vec2 down{0, -1}, out{1, 0}, up{0, 1};
    // At the foot the same point is given with two normals, for a hard edge. At the top the two
    // rings lie a bevel apart, and the strip between them shades from outwards to up; with no
    // bevel it has no area.
    return Sweep({{{0, 0}, down},
                  {{radius, 0}, down},
                  {{radius, 0}, out},
                  {{radius, height - bevel}, out},
                  {{radius - bevel, height}, up},
                  {{0, height}, up}},
                 color, sides);
}

Mesh Cone(float radius, float height, Color color, int sides, float topRadius) {
    // The doubled points keep the base, and the lid if there is one, from shading into the side.
    std::vector<Vec2> profile{{0, 0}, {radius, 0}, {radius, 0}, {topRadius, height}};
    if (topRadius > 0) profile.insert(profile.end(), {{topRadius, height}, {0, height}});
    return Lathe(profile, color, sides);
}

Mesh Sphere(float radius, Color color, int sides) { return Dome(radius, color, sides, 180); }

Mesh Dome(float radius, Color color, int sides, float degrees) {
    // A dome of 10 sides and 90 degrees gets 3 steps, a whole sphere of 10 sides gets 6.
    int rings = std::max(2, static_cast<int>(std::lround(static_cast<float>(sides) * degrees / 300)));
    std::vector<ProfilePoint> profile;
    for (int ring = rings; ring >= 0; --ring) {
        float angle = Radians(degrees) * static_cast<float>(ring) / static_cast<float>(rings);
        // At 180 degrees rounding can take the sine just below zero, which would put the ring on
        // the wrong side of the axis.
        Vec2 normal(std::max(0.0f, std::sin(angle)), std::cos(angle));
        profile.push_back({normal * radius, normal});
    }
    return Sweep(profile, color, sides);
}

Mesh Geosphere(float radius, Color color, int splits) {
    // Ten points zigzag round the equator, even ones above it and odd ones below. Taking the index
    // modulo 10 makes the points that close the belt exactly equal to the first ones.
    auto belt = [](int i) { return glm::normalize(OnGround(Spoke(i % 10, 10), i % 2 == 0 ? 0.5f : -0.5f)); };
    Mesh mesh;
    for (int i = 0; i < 10; ++i) {
        AddGeoFace(mesh, belt(i), belt(i + 1), belt(i + 2), color, splits);
        // Points i and i + 2 are at the same height, so this face closes the cap at their own
        // pole. Ten of these and ten in the belt make the 20.
        AddGeoFace(mesh, belt(i), belt(i + 2), i % 2 == 0 ? kUp : -kUp, color, splits);
    }
    // Scaled only now, as the faces need a radius of 1 for positions to serve as normals.
    return mesh.Scaled(radius);
}

Mesh Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    auto direction = [](Vec2 step) { return step == Vec2() ? step : glm::normalize(step); };
    std::vector<ProfilePoint> points;
    for (size_t i = 0; i < profile.size(); ++i) {
        Vec2 before = profile[i == 0 ? i : i - 1], after = profile[std::min(i + 1, profile.size() - 1)];
        // Averages the directions of the steps before and after. The step between two copies of a
        // point is zero, so each copy takes the direction of its own side alone, and the edge
        // stays hard.
        Vec2 along = direction(direction(profile[i] - before) + direction(after - profile[i]));
        // A quarter turn of the direction: a profile going up, (0, 1), gets the normal (1, 0),
        // outwards. Run the other way, it would face inwards.
        points.push_back({profile[i], {along.y, -along.x}});
    }
    return Sweep(points, color, sides);
}

Mesh Tube(const std::vector<TubePoint>& line, Color color, int sides) {
    Mesh mesh;
    for (size_t i = 0; i < line.size(); ++i) {
        // A point between two others faces along the line joining them, so its ring halves the
        // bend. The ends use their one neighbour and are left open.
        Quat frame = LookRotation(line[std::min(i + 1, line.size() - 1)].centre - line[i == 0 ? i : i - 1].centre);
        for (int side = 0; side < sides; ++side) {
            Vec3 out = frame * Vec3(Spoke(side, sides), 0);
            mesh.AddVertex({line[i].centre + out * line[i].radius, out, color});
        }
    }
    Skin(mesh, sides);
    return mesh;
}

Mesh Tile(Vec2 size, Color color) {
    Mesh mesh;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        mesh.AddVertex({OnGround(corner * size * 0.5f), kUp, color});
    }
    mesh.AddQuad(0, 1, 2, 3);
    return mesh;
}

Mesh Disc(float radius, Color color, int sides) { return Ring(0, radius, color, sides); }

Mesh Ring(float innerRadius, float outerRadius, Color color, int sides) {
    // From the outside in, since that direction, (-1, 0), gives a normal that points up.
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, color, sides);
}

Mesh Polygon(const std::vector<Vec2>& outline, Color color) {
    Mesh mesh;
    for (Vec2 point : outline) mesh.AddVertex({OnGround(point), kUp, color});
    uint32_t centre = mesh.AddVertex({{}, kUp, color});
    // The centre comes last, so its index is also the number of outline points. With 4 of them,
    // the last triangle is 4, 3, 0.
    for (uint32_t i = 0; i < centre; ++i) mesh.AddTriangle(centre, i, (i + 1) % centre);
    return mesh;
}

Mesh Prism(const std::vector<Vec2>& outline, float height, Color color) {
    // Scaling by -1 in y turns the lower copy's normals down and its triangles with them.
    Mesh mesh = Polygon(outline, color).At(0, height, 0) + Polygon(outline, color).Scaled(1, -1, 1);
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        Vec3 normal = glm::normalize(glm::cross(OnGround(to - from), kUp));
        // The outline may run either way round, so the normal is made to point away from the
        // origin.
        if (glm::dot(normal, OnGround(from)) < 0) normal = -normal;
        auto first = static_cast<uint32_t>(mesh.Vertices().size());
        for (Vec3 corner : {OnGround(from), OnGround(to), OnGround(to, height), OnGround(from, height)}) {
            mesh.AddVertex({corner, normal, color});
        }
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

std::vector<Vec2> RoundedOutline(Vec2 size, float cornerRadius) {
    constexpr int kSteps = 3;
    const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner turns through the quarter of Spoke that matches its signs, the first from z
        // to x. The radius must not exceed half the shorter side. Four corners of 4 points give
        // 16.
        Vec2 centre = corners[corner] * (size * 0.5f - cornerRadius);
        for (int step = 0; step <= kSteps; ++step) {
            outline.push_back(centre + Spoke(corner * kSteps + step, 4 * kSteps) * cornerRadius);
        }
    }
    return outline;
}

std::vector<Vec2> StarOutline(int points, float innerRadius, float outerRadius) {
    std::vector<Vec2> outline(points * size_t{2});
    // Tips have the even indices, the first of them on z; 5 points give an outline of 10.
    for (int i = 0; i < points * 2; ++i) outline[i] = Spoke(i, points * 2) * (i % 2 == 0 ? outerRadius : innerRadius);
    return outline;
}

}  // namespace vestiq
