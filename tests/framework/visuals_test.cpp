/*
 * Checks duration texts and the visual helpers: flashes, pulses, scrolling, the spotlight,
 * palettes, world buttons and the adaptive camera. The visual tests build objects on a canvas or
 * in the world, let frames run, and read back colours, scales, rectangles or click counts. Several
 * repeat or interrupt an effect, since that is where an original value could be lost.
 */
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/mesh/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "framework/helpers.h"
#include "framework/text/time_span_extension.h"
#include "framework/visuals/colors.h"
#include "framework/visuals/named_color.h"
#include "framework/visuals/resolution_independent_camera.h"
#include "framework/visuals/scene_object_extensions.h"
#include "framework/visuals/ui_extensions.h"
#include "framework/visuals/ui_focus.h"
#include "framework/visuals/ui_pulse.h"
#include "framework/visuals/world_button.h"
#include "support/canvas_test.h"

namespace vestiq {
namespace {

using VisualsTest = CanvasTest;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

TEST(TextsTest, ADurationShowsItsTwoLargestUnits) {
    // 59.9 is cut, not rounded. 10830 seconds are three hours and 30 seconds and keep the 0m,
    // while 86700 are a day and five minutes and show no zero hours. Not-a-number counts as zero.
    const std::pair<double, const char*> texts[] = {{0, "0s"},     {59.9, "59s"},    {60, "1m"},    {306, "5m 6s"},
                                                    {10800, "3h"}, {10830, "3h 0m"}, {86700, "1d"}, {190800, "2d 5h"},
                                                    {-7, "-7s"},   {NAN, "0s"}};
    for (auto [seconds, text] : texts) EXPECT_EQ(ToPrettyString(seconds), text);
    // The argument is in milliseconds: one day and half a second.
    EXPECT_EQ(ToIsoText(FromUnixTime(86'400'500)), "1970-01-02T00:00:00.5Z");
    EXPECT_EQ(Helpers::RoundToNearest(-2.5f), -2);
}

TEST_F(VisualsTest, ASecondFlashNeverLeavesTheColourWhitened) {
    auto graphic = Corner(10, 10)->Add<Graphic>();
    graphic->SetColor(kRed);
    SceneObjectExtensions::Flash(graphic);
    Step();
    EXPECT_GT(graphic->GetColor().g, 0.7f);
    // Starts while the graphic is still whitened; if this flash took the present colour for the
    // original, it would end on that instead of red.
    SceneObjectExtensions::Flash(graphic);
    Run(0.3);
    EXPECT_EQ(graphic->GetColor(), kRed);

    graphic->SetColor(kBlue);
    SceneObjectExtensions::Flash(graphic);
    Run(0.3);
    EXPECT_EQ(graphic->GetColor(), kBlue) << "a finished flash does not bring back its old colour";
}

TEST_F(VisualsTest, APulseKeepsItsFirstFactorStopsCleanlyAndEndsWithItsObject) {
    auto owner = canvas->Get<Canvas>();
    auto object = Corner(10, 10);
    object->SetLocalScale(Vec3(2));
    SceneObjectExtensions::Pulse(object, 1.5f, false, owner);
    // The pulse in progress wins: the scale goes to 2 * 1.5 = 3, and the factor 9 is ignored.
    SceneObjectExtensions::Pulse(object, 9);
    Run(0.5);
    EXPECT_NEAR(object->LocalScale().x, 3, 0.1);
    SceneObjectExtensions::StopPulsing(object);
    Step();
    EXPECT_EQ(object->LocalScale(), Vec3(2));

    SceneObjectExtensions::Pulse(object, 1.5f, false, owner);
    // Destroys the object in the middle of its pulse. Running on and then stopping the pulse must
    // both cope with an object that is gone.
    object->Destroy();
    Run(1);
    SceneObjectExtensions::StopPulsing(object);
}

TEST_F(VisualsTest, AUIPulseSwingsInRealTimeAndRemovesItself) {
    // With game time stopped, just a pulse that follows real time can reach its maximum.
    Time::SetScale(0);
    auto object = Corner(10, 10);
    auto pulse = object->Add<UIPulse>();
    pulse->maxScale = 2;
    Run(kPi / 7);
    EXPECT_NEAR(object->LocalScale().x, 2, 0.01);
    pulse->Remove();
    // Gives the pulse time to finish: by then the component is gone, so its reference is false,
    // and the scale is back at one.
    Run(0.12);
    EXPECT_FALSE(pulse);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(VisualsTest, FocusScrollsAChildIntoViewAndLeavesContentThatFitsAlone) {
    auto view = Corner(100, 100)->Add<ScrollView>();
    auto content = Element::Create("content", view->GetObject());
    auto child = Element::Create("child", content);
    Place(content).Height(500);
    // Lies 240 down in content 500 high, well outside a view of 100, so the child is hidden until
    // Focus scrolls to it.
    Place(child).At(anchor::top, {0, -240}).Sized(20, 20);
    Step();
    EXPECT_FALSE(UIExtensions::Intersects(child, view->GetObject()));
    UIExtensions::Focus(view, child, 0.2f);
    Run(0.3);
    EXPECT_EQ(Place(child).ScreenRect().Centre(), Vec2(50, 50));

    // The offset asks for far more than the content has, so the position stops at 0, the end of
    // its range.
    UIExtensions::Focus(view, child, {.offset = {0, -900}}, 0);
    EXPECT_EQ(view->NormalizedPosition().y, 0);

    Place(content).Height(100);
    // Unrestricted movement sets no bounds of its own, so it is Focus that must leave content of
    // the view's own height in place.
    view->movementType = ScrollView::MovementType::Unrestricted;
    view->ScrollToTop();
    Step();
    UIExtensions::Focus(view, child, 0);
    Step();
    EXPECT_EQ(Place(content).ScreenRect(), Place(view).ScreenRect());
}

TEST_F(VisualsTest, TheSpotlightLeavesAHoleAroundItsTarget) {
    auto focus = Place(Element::Create("focus", canvas)).Fill().GetObject()->Add<UIFocus>();
    Element& target = Place(Corner(100, 40)).At(anchor::bottomLeft, {50, 60});
    Step();
    focus->FocusOn(&target, {20, 10}, {5, 0});
    // The padding is shared between both sides: 50 to 150 grows by 10 each way to 40 to 160, and
    // the offset of 5 moves it to 45 to 165. Vertically 60 to 100 becomes 55 to 105.
    EXPECT_EQ(Place(focus).ToScreen().Bounds(focus->GetRect()), (Rect{{45, 55}, {165, 105}}));
    EXPECT_EQ(AreaOf(focus), 540 * 960 - 120 * 50);
}

TEST_F(VisualsTest, APaletteColoursFogCameraAndNamedMaterials) {
    auto camera = Object::Create("camera")->Add<Camera>();
    auto colors = Object::Create("colors")->Add<Colors>();
    colors->colors = {{{{"fog", kRed}, {"camera", kRed}, {"trim", kRed}}}, {{{"fog", kGreen}, {"trim", kBlue}}}};
    auto named = Object::Create("house")->Add<NamedColor>();
    named->color = "trim";
    named->materialName = "Glass";
    named->includeChildren = true;
    auto renderer = Object::Create("window", named->GetObject())->Add<MeshRenderer>(Tile({1, 1}, kWhite));
    // The name must match in full, so Glassy keeps its white. The window is also inactive, and
    // still has to be coloured.
    renderer->materials = {{.name = "Glassy"}, {.name = "Glass"}};
    renderer->GetObject()->SetActive(false);
    Step();
    EXPECT_EQ(renderer->materials[1].color, kRed);

    // Index 3 is beyond the two palettes and lands on the second. That one has no camera entry, so
    // the camera keeps the red it had.
    colors->SetIndex(3);
    EXPECT_EQ(GetFog().color, kGreen);
    EXPECT_EQ(camera->background, kRed);
    EXPECT_EQ(renderer->materials[0].color, kWhite);
    EXPECT_EQ(renderer->materials[1].color, kBlue);
}

TEST_F(VisualsTest, AWorldButtonNeedsAShortTapOfOneFingerClearOfTheInterface) {
    Object::Create("camera")->Add<Camera>();
    auto object = Object::Create("button");
    object->SetPosition({0, 0, 10});
    object->Add<Collider>(Bounds{Vec3(-1), Vec3(1)});
    int clicks = 0;
    object->Add<WorldButton>()->onClick = [&] { ++clicks; };
    Vec2 middle{270, 480};
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // Stays in place but is held too long for a tap.
    Drag(middle, middle, 15);
    GetInput().Press(0, middle);
    // A second finger is down when the first is released, so this is no tap either.
    GetInput().Press(1, {5, 5});
    GetInput().Release(0);
    Run(0.1);
    // The second finger must be up before the last tap, or that tap would fail for the finger and
    // not for the trigger covering the screen.
    GetInput().Release(1);
    Corner(540, 960)->Add<PointerTrigger>();
    Run(0.1);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(VisualsTest, TheAdaptiveCameraKeepsItsWidthOnlyOnTheScreensItIsFor) {
    using enum ResolutionIndependentCamera::Type;
    // Twice as wide as the 540 by 960 of the other tests. Half the size, 2.5 for 5, then shows the
    // same width; Narrower does not apply here and leaves 5.
    GetScreen().size = {1080, 960};
    for (auto [type, size] : {std::pair(Wider, 2.5f), {Narrower, 5}, {Both, 2.5f}}) {
        auto camera = Object::Create("camera")->Add<Camera>();
        world.BuildWhole([&] { camera->GetObject()->Add<ResolutionIndependentCamera>()->type = type; });
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
}

}  // namespace
}  // namespace vestiq
