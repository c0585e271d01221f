#pragma once

#include <vector>

#include "engine/mesh/mesh.h"

namespace vestiq {

// Boxes, cylinders and cones stand on the origin; spheres are centred on it. A bevel shades like a rounded edge.
Mesh Box(Vec3 size, Color color, float bevel = 0);
Mesh Cylinder(float radius, float height, Color color, int sides = 12, float bevel = 0);
// Cut off at the top when that has a radius.
Mesh Cone(float radius, float height, Color color, int sides = 12, float topRadius = 0);
Mesh Sphere(float radius, Color color, int sides = 10);
// The top of a sphere, down to so many degrees from its pole, open underneath.
Mesh Dome(float radius, Color color, int sides = 10, float degrees = 90);
// A sphere of 20 even triangles, each split in four `splits` times.
Mesh Geosphere(float radius, Color color, int splits);

// A profile of (radius, height) points, from the bottom up, swept round the y axis. It is smooth at every point but
// one that is given twice.
Mesh Lathe(const std::vector<Vec2>& profile, Color color, int sides = 12);

// A round tube along a line of points, each with a radius of its own. The line must not run straight up or down.
struct TubePoint {
    Vec3 centre;
    float radius;
};
Mesh Tube(const std::vector<TubePoint>& line, Color color, int sides = 6);

// Flat shapes, centred on the origin and facing up. Outlines are (x, z) points, all in sight of the origin.
Mesh Tile(Vec2 size, Color color);
Mesh Disc(float radius, Color color, int sides = 16);
Mesh Ring(float innerRadius, float outerRadius, Color color, int sides = 24);
Mesh Polygon(const std::vector<Vec2>& outline, Color color);
// A polygon given height.
Mesh Prism(const std::vector<Vec2>& outline, float height, Color color);

std::vector<Vec2> RoundedOutline(Vec2 size, float cornerRadius);
std::vector<Vec2> StarOutline(int points, float innerRadius, float outerRadius);

}  // namespace vestiq
