/*
 * Checks generated meshes by their volume, slots, bounds and visible sides. Volume adds up signed
 * pieces, so a hole or a triangle that faces inwards shows as a wrong number.
 */
#include "engine/mesh/shapes.h"

#include <gtest/gtest.h>

namespace vestiq {
namespace {

// Right only for a closed surface whose every triangle faces out.
float Volume(const Mesh& mesh) {
    float volume = 0;
    auto at = [&](uint32_t index) { return mesh.Vertices()[index].position; };
    for (const auto& slot : mesh.Slots()) {
        // Each triangle spans a tetrahedron with the origin, whose signed volume this is. On a
        // closed surface the parts outside the solid cancel, wherever the origin lies.
        for (auto [a, b, c] : slot) volume += glm::dot(at(a), glm::cross(at(b), at(c))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // The bevel takes 0.5625 off the twelve edges and 0.104 off the eight corners of a volume of
    // 8, which leaves 7.333. The cut cone narrows from 2 to 1 over a height of 3: pi times (4 + 2
    // + 1).
    const std::tuple<const char*, Mesh, float> solids[] = {
        {"box", Box({1, 2, 3}, kWhite), 6},
        {"bevelled box", Box({2, 2, 2}, kWhite, 0.25f), 7.333f},
        {"cylinder", Cylinder(1, 2, kWhite, 64, 0.02f), 2 * kPi},
        {"cone", Cone(1, 3, kWhite, 64), kPi},
        {"cut cone", Cone(2, 3, kWhite, 64, 1), 7 * kPi},
        {"sphere", Sphere(1, kWhite, 64), 4 * kPi / 3},
        {"geosphere", Geosphere(1, kWhite, 4).Faceted(), 4 * kPi / 3},
        {"prism", Prism({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2, kWhite), 8},
    };
    for (const auto& [name, mesh, volume] : solids) {
        // One percent leaves room for round shapes made of flat faces, which fall a little short.
        EXPECT_NEAR(Volume(mesh.Turned(20, 30, 40).At(3, 1, -2)), volume, volume / 100) << name;
        // A second half with its triangles facing inwards would count as negative, and the sum
        // would not double.
        EXPECT_NEAR(Volume(mesh.At(5, 0, 0).Paired()), 2 * volume, volume / 50) << name;
    }
}

TEST(Shapes, MergingKeepsSlotsAndTrimmingDropsOnlyTheUnseenSide) {
    Mesh cube = Box({1, 1, 1}, kWhite);
    // Going straight to slot 2 leaves slot 1 empty, hence three slots below.
    Mesh both = cube + cube.At(4, 0, 0).InSlot(2);
    ASSERT_EQ(both.Slots().size(), 3u);
    EXPECT_EQ(both.Slots()[2].size(), 12u);
    // Follows an index of the second cube to its vertex. Had the indices not been shifted on
    // merging, it would lead to the first cube, near x 0.
    EXPECT_GT(both.Vertices()[both.Slots()[2][0][0]].position.x, 3);
    EXPECT_FLOAT_EQ(both.GetBounds().max.x, 4.5f);

    Mesh trimmed = both.SeenFrom({{0, 1, -1}});
    // Each cube keeps its top and its front, two triangles apiece: 2 x 2 x 2 is 8. The sides are
    // edge-on to this direction and go as well.
    EXPECT_EQ(trimmed.TriangleCount(), 8u);
    for (const auto& vertex : trimmed.Vertices()) EXPECT_TRUE(vertex.normal == kUp || vertex.normal == -kForward);
}

}  // namespace
}  // namespace vestiq
