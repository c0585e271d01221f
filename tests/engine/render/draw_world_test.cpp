/*
 * Draws small scenes into an offscreen window and reads back the colour at points of the world.
 * Seen draws a point three times and expects the same colour, so each check also covers scenery
 * that is kept between frames. Tests change the light, casters, fog or particles between calls,
 * and anything kept too long would show as a stale colour.
 */
#include "engine/render/draw_world.h"

#include "engine/input/screen.h"
#include "engine/mesh/shapes.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// A base listed before WorldTest, so the window is there before the world is set up and outlasts
// it.
struct WithWindow {
    Window window{Window::Kind::Offscreen, {200, 200}};
};

// A white floor seen from above and in front, under a sun that throws shadows to the right.
class DrawWorldTest : protected WithWindow, public WorldTest {
protected:
    DrawWorldTest() {
        GetScreen().size = window.PixelSize();
        camera->GetObject()->SetPosition({0, 14, -8});
        // The reverse of the camera's position, so it looks straight at the origin.
        camera->GetObject()->SetRotation(LookRotation({0, -14, 8}));
        light->GetObject()->SetRotation(Euler(45, 90, 0));
        Object::Create("floor")->Add<MeshRenderer>(Tile({9, 9}, kWhite), MeshRenderer::Shadows::Receive);
    }

    // The same whether the scenery is drawn afresh, is being kept, or is copied back.
    Color Seen(Vec3 point) {
        Color afresh = Draw(point);
        for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Draw(point), afresh);
        return afresh;
    }

    Color Draw(Vec3 point) {
        DrawWorld(window.PixelSize());
        Size pixel(camera->ToScreen(point));
        // Screen y grows upwards and picture rows grow downwards: in this window y 0 is row 199.
        return window.Capture().At(pixel.x, window.PixelSize().y - 1 - pixel.y);
    }

    Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    Ref<Light> light = Object::Create("sun")->Add<Light>();
};

TEST_F(DrawWorldTest, EachSlotTakesItsOwnMaterialAndOnlyGlowSurvivesTheDark) {
    Mesh cube = Box({1, 1, 1}, kWhite);
    // Slot numbers pick the materials: the left cube in slot 0 is red, the right one in slot 1 is
    // blue and glows.
    auto pair = Object::Create("pair")->Add<MeshRenderer>(cube.At(-1, 0, 0) + cube.At(1, 0, 0).InSlot(1));
    pair->materials = {{.color = kRed}, {.color = kBlue, .glows = true}};
    Color top = Seen({-1, 1, 0});
    EXPECT_EQ(top.b, 0);
    // The sun shines down and to the right with nothing along z, so it lights the top but not the
    // front face.
    EXPECT_GT(top.r, Seen({-1, 0.5f, -0.5f}).r + 0.1f);

    // Without the sun a plain material turns fully black, while the glowing one keeps its exact
    // colour.
    light->intensity = 0;
    EXPECT_EQ(Seen({-1, 1, 0}), kBlack);
    EXPECT_EQ(Seen({1, 1, 0}), kBlue);
}

TEST_F(DrawWorldTest, ShadowsFollowTheirCastersAndTheSun) {
    float sunlit = Seen({1.5f, 0, 0}).r;
    auto post = Object::Create("post");
    post->Add<MeshRenderer>(Box({1, 2, 1}, kRed), MeshRenderer::Shadows::Cast);
    // Under a sun at 45 degrees the post, 2 high, throws a shadow 2 long, from x 0.5 to 2.5, which
    // covers 1.5 and leaves the other side alone.
    EXPECT_LT(Seen({1.5f, 0, 0}).r, sunlit - 0.1f);
    EXPECT_EQ(Seen({-1.5f, 0, 0}).r, sunlit);

    light->GetObject()->SetRotation(Euler(45, -90, 0));
    EXPECT_EQ(Seen({1.5f, 0, 0}).r, sunlit);
    // The sun now throws shadows to the left, so from x 3 the post darkens 2.5 down to 0.5, and
    // the same point is in shadow again.
    post->SetPosition({3, 0, 0});
    EXPECT_LT(Seen({1.5f, 0, 0}).r, sunlit - 0.1f);
    post->SetActive(false);
    EXPECT_EQ(Seen({1.5f, 0, 0}).r, sunlit);

    // A walker with no mesh to cast a shadow still darkens the floor beneath it.
    Object::Create("walker")->Add<BlobShadow>(Vec2(2));
    EXPECT_LT(Seen({}).r, sunlit - 0.1f);
}

TEST_F(DrawWorldTest, ABackdropReplacesBackgroundAndFog) {
    camera->background = kBlue;
    // The camera is about 16 away from the origin, far beyond the fog's end at 2, so the floor
    // takes the fog's colour entirely.
    GetFog() = {.enabled = true, .color = kRed, .start = 1, .end = 2};
    EXPECT_EQ(Seen({}), kRed);
    // The floor ends at 4.5, so at z 6 only the background is seen, which fog does not tint.
    EXPECT_EQ(Seen({0, 0, 6}), kBlue);

    camera->backdrop = kBlack;
    // Green is missing from both the fog and the background, so a high value means that the white
    // floor shows again.
    EXPECT_GT(Seen({}).g, 0.8f);
    EXPECT_EQ(Seen({0, 0, 6}), kBlack);
}

TEST_F(DrawWorldTest, ABurstShowsAndTidiesItselfAwayWhileAStreamRunsUntilStopped) {
    SharedMesh disc = Share(Disc(0.5f, kWhite));
    auto burst = Object::Create("burst")->Add<ParticleEffect>();
    burst->GetObject()->SetPosition({0, 2, 0});
    burst->emitters = {{.shape = disc, .colors = {kBlue}, .burst = 3, .size = {1}}};
    burst->destroyWhenDone = true;
    auto stream = Object::Create("stream")->Add<ParticleEffect>();
    stream->emitters = {{.shape = disc, .perSecond = 10}};
    burst->Play();
    stream->Play();
    Run(0.3);
    // The burst was given no speed, and its particles are still where they started.
    EXPECT_EQ(Seen({0, 2, 0}), kBlue);

    Run(3);
    EXPECT_FALSE(burst);
    // At 10 a second, about 10 alive means that each lasts about one second.
    EXPECT_NEAR(stream->Particles().size(), 10, 1);
    stream->Stop();
    // Stopping ends the supply at once, while particles already out live on; 1.1 seconds is enough
    // for the last of them to go.
    EXPECT_FALSE(stream->IsPlaying());
    Run(1.1);
    EXPECT_TRUE(stream->Particles().empty());
}

}  // namespace
}  // namespace vestiq
