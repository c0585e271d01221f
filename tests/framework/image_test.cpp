/*
 * Images and bars are built in a box of known size, and the tests compare the positions and
 * texture coordinates of their meshes with values worked out by hand. Make creates the image, the
 * setters change it, and MeshOf gives the mesh that results. Mesh positions are measured from the
 * pivot of the box, which is its bottom left corner unless a test moves it. Much rests on the
 * order of vertices and quads, so a change in that order breaks tests even where the picture looks
 * the same.
 */
#include "engine/ui/graphics/image_mesh.h"
#include "framework/visuals/end_capped_bar.h"
#include "framework/visuals/image_slanted_fill.h"
#include "support/canvas_test.h"

namespace vestiq {
namespace {

using namespace testing;
using Method = Image::FillMethod;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg.position, Vec2(x, y)) < 1e-3f; }
// One sum is enough, since a NaN or an infinity in any of the terms carries through to the result.
MATCHER(IsFinite, "") { return std::isfinite(arg.position.x + arg.position.y + arg.uv.x + arg.uv.y); }
MATCHER_P(IsNear, rect, "") { return glm::distance(arg.min, rect.min) + glm::distance(arg.max, rect.max) < 1e-4f; }

class ImageTest : public CanvasTest {
protected:
    // The slanted class stands in for plain images as well; without a slant amount it gives the
    // upright shapes that the other tests expect.
    Ref<Image_SlantedFill> Make(Image::Type type, const SpriteRef& sprite, Vec2 size = Vec2(100)) {
        auto image = Corner(size.x, size.y)->Add<Image_SlantedFill>(sprite);
        image->SetType(type);
        return image;
    }

    size_t Quads(Ref<Graphic> graphic) { return MeshOf(graphic).vertices.size() / 4; }

    // Where a quad runs from its bottom left corner to its top right one, and the same in the texture.
    static std::pair<Rect, Rect> QuadAt(const UiMesh& mesh, size_t quad) {
        // Corners 0 and 2 lie opposite each other. The use of at() makes a missing quad throw
        // instead of reading past the end.
        const UiMesh::Vertex &from = mesh.vertices.at(4 * quad), &to = mesh.vertices.at(4 * quad + 2);
        return {{from.position, to.position}, {from.uv, to.uv}};
    }
};

TEST_F(ImageTest, ASlantedFillLeansByAShareOfTheWholeWidth) {
    auto image = Make(Image::Type::Filled, Blank({10, 10}));
    image->SetFillMethod(Method::Horizontal);
    image->SetFillAmount(0.5f);
    image->SetSlantAmount(0.2f);
    // The fill reaches 50 and the slant takes 0.2 * 100 = 20, so the top edge runs from 20 to 50
    // and the bottom edge from 0 to 30.
    EXPECT_THAT(MeshOf(image).vertices, ElementsAre(IsAt(0, 0), IsAt(20, 100), IsAt(50, 100), IsAt(30, 0)));
    EXPECT_FLOAT_EQ(MeshOf(image).vertices[3].uv.x, 0.3f);

    image->SetFillOrigin(Image::OriginHorizontal::Right);
    // Setting the method it already has must keep the origin, whereas the change to Vertical below
    // sets it back to 0.
    image->SetFillMethod(Method::Horizontal);
    EXPECT_THAT(MeshOf(image).vertices[0], IsAt(50, 0));
    image->SetFillMethod(Method::Vertical);
    EXPECT_EQ(image->FillOrigin(), 0);
    // A fill this small draws nothing at all, not even a thin quad.
    image->SetFillAmount(0.0005f);
    EXPECT_EQ(Quads(image), 0U);
}

// At each eighth of a turn the swept part of a square is exactly that share of it.
TEST_F(ImageTest, ARadialFillCoversItsShareFromEveryOriginEitherWay) {
    auto image = Make(Image::Type::Filled, Blank({10, 10}));
    // The steps are eighths of a turn: two in a quarter, four in a half and eight in a full
    // circle.
    for (auto [method, steps] : {std::pair(Method::Radial90, 2), {Method::Radial180, 4}, {Method::Radial360, 8}}) {
        image->SetFillMethod(method);
        // Eight variants are four origins, from variant / 2, times two directions, from its
        // parity.
        for (int variant = 0; variant < 8; ++variant) {
            image->SetFillOrigin(variant / 2);
            image->SetFillClockwise(variant % 2 == 0);
            for (int step = 0; step <= steps; ++step) {
                image->SetFillAmount(static_cast<float>(step) / steps);
                // For example, step 3 of 8 must cover 3750 of the 10,000, give or take 1.
                EXPECT_NEAR(AreaOf(image), 1e4f * image->FillAmount(), 1) << steps << ' ' << variant << ' ' << step;
            }
        }
    }
    image->SetFillOrigin(Image::Origin360::Top);
    image->SetFillClockwise(true);
    // A twelfth of a turn is 30 degrees, which meets the top edge at 50 + 50 * tan(30°) = 78.8675.
    // The shape is a triangle, so the quad repeats its last corner.
    image->SetFillAmount(1.0f / 12);
    EXPECT_THAT(MeshOf(image).vertices,
                UnorderedElementsAre(IsAt(50, 50), IsAt(50, 100), IsAt(78.8675f, 100), IsAt(78.8675f, 100)));
}

TEST_F(ImageTest, ASlicedImageKeepsItsCornersUntilItIsTooSmallForThem) {
    auto image = Make(Image::Type::Sliced, Blank({30, 30}, 10));
    EXPECT_THAT(MeshOf(image).vertices[2], IsAt(10, 10));
    // Near an edge the distance to that edge counts: 95 is 5 below the top, which is 25 in a
    // sprite 30 high.
    EXPECT_EQ(ImageMesh(*image).MapCoordinate({4, 95}), Vec2(4, 25));
    // The middle is stretched, from 80 to 10: 10 + (50 - 10) * 10 / 80 = 15.
    EXPECT_EQ(ImageMesh(*image).MapCoordinate({50, 50}), Vec2(15, 15));
    image->SetType(Image::Type::Tiled);
    // Tiles repeat every 10 after the border: 55 - 10 = 45 is 5 into a tile, so x is 10 + 5.
    EXPECT_EQ(ImageMesh(*image).MapCoordinate({55, 95}), Vec2(15, 25));
    image->SetType(Image::Type::Sliced);
    image->SetFillCenter(false);
    EXPECT_EQ(AreaOf(image), 100 * 100 - 80 * 80);
    // Two borders of 10 do not fit into 8, so they shrink to 4 each. The height has room and keeps
    // its 10.
    Place(image).Width(8);
    EXPECT_THAT(MeshOf(image).vertices[2], IsAt(4, 10));
    image->SetSprite(Blank({30, 30}));
    EXPECT_EQ(Quads(image), 1U);
}

TEST_F(ImageTest, AFillLeansTheSameWayFromEitherEndAndOnEitherAxis) {
    auto image = Make(Image::Type::Filled, Blank({10, 10}));
    // The lean stays 20 wide whatever the fill, even for the vertical fill that is only 50 high.
    // In all these cases uv is the position divided by 100, so the slant cuts the picture and does
    // not shear it.
    image->SetSlantAmount(0.2f);
    struct Case {
        Method method;
        int origin;
        float fill;
        std::array<Vec2, 4> at, uv;
    };
    // Bottom left, top left, top right, bottom right.
    for (const auto& [method, origin, fill, at, uv] : {Case{Method::Horizontal,
                                                            1,
                                                            0.5f,
                                                            {{{50, 0}, {70, 100}, {100, 100}, {80, 0}}},
                                                            {{{0.5f, 0}, {0.7f, 1}, {1, 1}, {0.8f, 0}}}},
                                                       {Method::Vertical,
                                                        0,
                                                        0.5f,
                                                        {{{0, 0}, {20, 50}, {100, 50}, {80, 0}}},
                                                        {{{0, 0}, {0.2f, 0.5f}, {1, 0.5f}, {0.8f, 0}}}},
                                                       {Method::Vertical,
                                                        1,
                                                        0.5f,
                                                        {{{0, 50}, {20, 100}, {100, 100}, {80, 50}}},
                                                        {{{0, 0.5f}, {0.2f, 1}, {1, 1}, {0.8f, 0.5f}}}},
                                                       {Method::Radial360,
                                                        0,
                                                        1,
                                                        {{{0, 0}, {20, 100}, {100, 100}, {80, 0}}},
                                                        {{{0, 0}, {0.2f, 1}, {1, 1}, {0.8f, 0}}}}}) {
        // The method goes first, because changing it resets the origin.
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillAmount(fill);
        const auto& vertices = MeshOf(image).vertices;
        ASSERT_EQ(vertices.size(), 4U);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_THAT(vertices[i], IsAt(at[i].x, at[i].y)) << static_cast<int>(method) << ' ' << origin << ' ' << i;
            EXPECT_LT(glm::distance(vertices[i].uv, uv[i]), 1e-5f)
                << static_cast<int>(method) << ' ' << origin << ' ' << i;
        }
    }
}

TEST_F(ImageTest, AKeptShapeSitsAtThePivotInsideThePadding) {
    auto sprite = Blank({20, 10});
    sprite->padding = Insets(2, 1, 0, 0);
    auto image = Make(Image::Type::Simple, sprite);
    image->SetPreserveAspect(true);
    // At 2 to 1 the sprite takes 100 by 50 of the square. Its padding of 2 in 20 and 1 in 10
    // becomes 10 and 5 at that scale.
    EXPECT_THAT(QuadAt(MeshOf(image), 0).first, IsNear(Rect{{10, 5}, {100, 50}}));
    Place(image).Pivot(anchor::centre);
    // The kept shape is now centred on the pivot, from (-50, -25) to (50, 25), before the padding
    // is taken off.
    EXPECT_THAT(QuadAt(MeshOf(image), 0).first, IsNear(Rect{{-40, -20}, {50, 25}}));
}

TEST_F(ImageTest, ASlicedImageRunsColumnByColumnWithItsPaddingOutside) {
    auto sprite = Blank({40, 20}, Insets(4, 2, 8, 6));
    // The full width is the 40 of the texture plus the padding, 1 on the left and 2 on the right.
    sprite->size.x = 43;
    sprite->padding = Insets(1, 0, 2, 0);
    auto image = Make(Image::Type::Sliced, sprite, {100, 50});
    // Borders count from the outer edge, padding included. The left column thus runs from 1 to 4,
    // just 3 wide, and ends at 3 / 40 = 0.075 of the texture.
    const float xs[] = {1, 4, 92, 98}, ys[] = {0, 2, 44, 50}, us[] = {0, 0.075f, 0.85f, 1}, vs[] = {0, 0.1f, 0.7f, 1};
    auto cell = [&](int x, int y) {
        return Pair(IsNear(Rect{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}),
                    IsNear(Rect{{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}));
    };
    ASSERT_EQ(Quads(image), 9U);
    for (int quad = 0; quad < 9; ++quad) EXPECT_THAT(QuadAt(MeshOf(image), quad), cell(quad / 3, quad % 3)) << quad;
    image->SetFillCenter(false);
    ASSERT_EQ(Quads(image), 8U);
    // With the centre gone, the quads after it move up by one, so index 4 is now the top of the
    // middle column.
    EXPECT_THAT(QuadAt(MeshOf(image), 4), cell(1, 2));
}

TEST_F(ImageTest, TiledQuadsComeCentreEdgesCornersWithTheLastOnesCut) {
    auto image = Make(Image::Type::Tiled, Blank({30, 30}, 5), {75, 50});
    // The last column is 5 wide out of a tile of 20, so it ends at (5 + 5) / 30 = 1/3 of the
    // texture.
    const float low = 1 / 6.0f, high = 5 / 6.0f, cut = 1 / 3.0f;
    struct Case {
        size_t quad;
        Rect at, uv;
    };
    // Inside the borders there is 65 by 40, which takes columns of 20, 20, 20 and 5 and two rows.
    // The terms are the centre, the left and right edges, the bottom and top edges, and the
    // corners.
    ASSERT_EQ(Quads(image), 4 * 2 + 2 * 2 + 4 * 2 + 4U);
    // The centre goes row by row, so quad 3 is the cut end of the first row and quad 4 begins the
    // second. Edge quads alternate between the two sides: left then right, bottom then top.
    for (const auto& [quad, at, uv] : {Case{0, {{5, 5}, {25, 25}}, {{low, low}, {high, high}}},
                                       {3, {{65, 5}, {70, 25}}, {{low, low}, {cut, high}}},
                                       {4, {{5, 25}, {25, 45}}, {{low, low}, {high, high}}},
                                       {8, {{0, 5}, {5, 25}}, {{0, low}, {low, high}}},
                                       {9, {{70, 5}, {75, 25}}, {{high, low}, {1, high}}},
                                       {12, {{5, 0}, {25, 5}}, {{low, 0}, {high, low}}},
                                       {13, {{5, 45}, {25, 50}}, {{low, high}, {high, 1}}},
                                       {18, {{65, 0}, {70, 5}}, {{low, 0}, {cut, low}}},
                                       {20, {{0, 0}, {5, 5}}, {{0, 0}, {low, low}}},
                                       {21, {{70, 0}, {75, 5}}, {{high, 0}, {1, low}}},
                                       {22, {{0, 45}, {5, 50}}, {{0, high}, {low, 1}}},
                                       {23, {{70, 45}, {75, 50}}, {{high, high}, {1, 1}}}}) {
        EXPECT_THAT(QuadAt(MeshOf(image), quad), Pair(IsNear(at), IsNear(uv))) << quad;
    }
    image->SetFillCenter(false);
    EXPECT_EQ(Quads(image), 2 * 2 + 4 * 2 + 4U);
}

TEST_F(ImageTest, TilesAreCutAtTheEdgeOrLeftToARepeatingTexture) {
    auto sprite = Blank({40, 40});
    auto image = Make(Image::Type::Tiled, sprite);
    EXPECT_EQ(Quads(image), 9U);
    EXPECT_EQ(AreaOf(image), 100 * 100);
    // Vertex 34 is the top right corner of the ninth quad. That tile has 20 of its 40 left on each
    // axis, so its texture ends at one half.
    EXPECT_EQ(MeshOf(image).vertices[34].uv, Vec2(0.5f));
    sprite->texture->repeats = true;
    // A repeating texture needs a single quad whose coordinates run past 1: 100 / 40 = 2.5.
    EXPECT_EQ(MeshOf(Make(Image::Type::Tiled, sprite)).vertices[2].uv, Vec2(2.5f));
    // Borders of 5 leave 90 for tiles of 40, so three each way: 9 in the centre, 12 along the
    // edges and 4 corners.
    EXPECT_EQ(Quads(Make(Image::Type::Tiled, Blank({50, 50}, 5))), 25U);
}

TEST_F(ImageTest, TooManyTilesAreEnlargedAndNoShapeDividesByZero) {
    struct Case {
        Vec2 size;
        float border;
        bool fillCenter;
    };
    // Plain 3 by 3 tiles over 500 by 900 would need 167 * 300 quads, about 200,000 vertices
    // against the limit of 65,000. In the shapes 2 across, the borders take up the full thickness,
    // so the area is whole even without a centre.
    for (auto [size, border, fillCenter] : {Case{{500, 900}, 0, true},
                                            {{500, 900}, 1, true},
                                            {{90000, 1}, 0, true},
                                            {{1, 90000}, 0, true},
                                            {{90000, 2}, 1, true},
                                            {{90000, 2}, 1, false},
                                            {{2, 90000}, 1, false}}) {
        SCOPED_TRACE(fmt::format("{} by {}, border {}", size.x, size.y, border));
        auto image = Make(Image::Type::Tiled, Blank({3, 3}, border), size);
        image->SetFillCenter(fillCenter);
        EXPECT_THAT(MeshOf(image).vertices, AllOf(SizeIs(Le(65000U)), Each(IsFinite())));
        EXPECT_NEAR(AreaOf(image) / (size.x * size.y), 1, 0.01);
        // Exactly one error, although the mesh has been asked for twice by now; the second request
        // builds nothing.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Too many sprite tiles on Image \"box\".")));
    }
    // The borders use up the whole width and more than the height, so the part to be tiled has no
    // size to divide by.
    EXPECT_THAT(MeshOf(Make(Image::Type::Tiled, Blank({10, 10}, 5), {10, 4})).vertices, Each(IsFinite()));
}

TEST_F(ImageTest, TooManyTilesGrowOnBothAxes) {
    auto image = Make(Image::Type::Tiled, Blank({3, 3}), {300, 3000});
    const UiMesh& mesh = MeshOf(image);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Too many sprite tiles")));
    ASSERT_LE(mesh.vertices.size(), 65000U);
    for (size_t quad = 0; quad < mesh.vertices.size() / 4; ++quad) {
        Vec2 extent = QuadAt(mesh, quad).first.Extent();
        // Growing along one axis alone could meet the limit and still leave slivers on the other.
        // No quad may be smaller than the original tile, not even the last in a row or column.
        ASSERT_GE(std::min(extent.x, extent.y), 3) << quad;
    }
}

TEST_F(ImageTest, TheHitTestReadsTheSpritesAlpha) {
    auto sprite = Blank({2, 1});
    // The left pixel stays clear and the right one is solid. In a box 100 wide they cover 50 each,
    // so x = 10 and x = 90 test one of them apiece.
    sprite->texture->raster.At(1, 0) = Raster::Pixel(255);
    auto image = Make(Image::Type::Simple, sprite);
    Step();
    for (auto [threshold, onClear, onSolid] :
         {std::tuple(0.0f, true, true), {0.5f, false, true}, {1.1f, false, false}}) {
        image->alphaHitTestMinimumThreshold = threshold;
        EXPECT_EQ(image->IsRaycastLocationValid({10, 50}), onClear);
        EXPECT_EQ(image->IsRaycastLocationValid({90, 50}), onSolid);
    }
    image->SetEventAlphaThreshold(0.5f);
    sprite->texture->readable = false;
    // This point lies on the clear pixel, which 0.5 would refuse. When the texture cannot be read,
    // the hit counts and an error is logged.
    EXPECT_TRUE(image->IsRaycastLocationValid({10, 50}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
}

struct CountingBar : EndCappedBar {
    using EndCappedBar::EndCappedBar;
    void OnPopulateMesh(UiMesh& toFill) override {
        ++builds;
        EndCappedBar::OnPopulateMesh(toFill);
    }
    int builds = 0;
};

TEST_F(ImageTest, ACappedBarKeepsOrCutsItsCaps) {
    using enum EndCappedBar::EFillType;
    auto bar = Corner(200, 20)->Add<EndCappedBar>(Blank({20, 20}));
    // The edges of the last column, and how much of the sprite it ends at.
    for (auto [type, fill, from, to, u] : {std::tuple(Shaped, 0.5f, 90, 100, 1.0f),
                                           {Shaped, 0.05f, 5, 10, 1},
                                           {Shaped, 0, 0, 0, 1},
                                           {StraightLine, 0.5f, 100, 100, 0},
                                           {StraightLine, 0.975f, 190, 195, 0.75f},
                                           {StraightLine, 1, 190, 200, 1}}) {
        bar->SetFillType(type);
        bar->SetFillAmount(fill);
        const auto& vertices = MeshOf(bar).vertices;
        // Vertices 8 and 10 both lie on the bottom edge here, unlike the image quads above, whose
        // corner 2 is the top right one.
        EXPECT_THAT(vertices[8], IsAt(from, 0)) << fill;
        EXPECT_THAT(vertices[10], IsAt(to, 0)) << fill;
        EXPECT_NEAR(vertices[10].uv.x, u, 1e-4) << fill;
    }
}

TEST_F(ImageTest, AMeshIsRebuiltOnlyForARealChange) {
    auto bar = Corner(200, 20)->Add<CountingBar>(Blank({20, 20}));
    auto buildsAfter = [&](auto change) {
        change();
        MeshOf(bar);
        // Taking the count also resets it, so each change is judged by the builds it causes
        // itself.
        return std::exchange(bar->builds, 0);
    };
    EXPECT_EQ(buildsAfter([&] { bar->SetFillAmount(1.5f); }), 1);
    // The 1.5 before was clamped to 1, so setting 1 now changes nothing.
    EXPECT_EQ(buildsAfter([&] { bar->SetFillAmount(1); }), 0);
    EXPECT_EQ(buildsAfter([&] { bar->SetTint(kBlack); }), 0);
    // Moving the box leaves the mesh as it is, since positions are relative to the pivot; a new
    // width does not.
    EXPECT_EQ(buildsAfter([&] { Place(bar).offset.y = 40; }), 0);
    EXPECT_EQ(buildsAfter([&] { Place(bar).Width(100); }), 1);
}

}  // namespace
}  // namespace vestiq
