/*
 * Drives the gallery through simulated touches and checks both what the widgets report and what is
 * drawn. GalleryTest finds targets by their label, taps or drags at their position and then reads
 * the widgets or the recorded clicks. GalleryPictureTest adds an offscreen window in three sizes
 * and compares single pixels with the theme's colours. Positions are often looked up before
 * something covers or disables the target, because the later tap has to land on that very point.
 */
#include "content/ui/gallery.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/atlas.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/interface.h"
#include "engine/window/window.h"
#include "support/interface_checks.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class GalleryTest : public WorldTest {
protected:
    // The gallery is a member and so already built here; this first frame lets it be laid out
    // before a test asks for positions.
    GalleryTest() { Step(); }

    // A label that is not on screen makes value() throw, which fails the test at once.
    Vec2 At(std::string_view label) { return FindTarget(label).value().at; }
    void TapOn(std::string_view label) {
        Tap(At(label));
        // Time passes after the tap, so whatever it opens or moves can settle before the next
        // lookup.
        Run(0.4);
    }
    // The view's own position is 1 at the top and 0 at the bottom. Turned round, 0 is the top, 1
    // the end, and more than 1 means pulled past the end.
    float Scrolled() const { return 1 - gallery.list.view->NormalizedPosition().y; }

    Gallery gallery;
};

TEST_F(GalleryTest, AButtonSinksAndClicksOnlyWhenReleasedOnItselfAndUsable) {
    Vec2 buy = At("Buy $8.42K");
    float labelHeight = Place(gallery.buy->Label()).ScreenRect().min.y;
    GetInput().Press(0, buy);
    Step();
    // The label moves down by 4 with the button while it is held, and y grows upwards, hence the
    // minus.
    EXPECT_EQ(Place(gallery.buy->Label()).ScreenRect().min.y, labelHeight - 4);
    GetInput().Release(0);
    Step();
    EXPECT_EQ(Place(gallery.buy->Label()).ScreenRect().min.y, labelHeight);

    // Pressed on one button and released on another, the drag must click neither. The one click
    // expected below comes from the press and release above.
    Drag(buy, At("Open"));
    gallery.buy->interactable = false;
    Tap(buy);
    EXPECT_EQ(gallery.buy->Get<Image>()->GetColor(), theme::grey);
    // A disabled button is still found as a target, only marked as not enabled.
    EXPECT_FALSE(FindTarget("Buy $8.42K")->enabled);
    EXPECT_THAT(gallery.clicks, ElementsAre("Buy $8.42K"));
    EXPECT_FALSE(gallery.dialog.root->IsActive());
}

TEST_F(GalleryTest, AButtonMayDestroyTheWholeScreenFromItsClick) {
    Vec2 buy = At("Buy $8.42K");
    // The handler destroys the button whose click is still being delivered. The reference to the
    // root must read as empty afterwards, and the point must no longer count as covered.
    gallery.buy->onClick.Add(gallery.root, [&] { gallery.root->Destroy(); });
    Tap(buy);
    EXPECT_FALSE(gallery.root);
    EXPECT_FALSE(GetInput().IsOverInterface(buy));
}

TEST_F(GalleryTest, ExactlyOneChoiceIsOn) {
    TapOn("x50");
    // The second tap is the point: a choice that is already on must not switch itself off.
    TapOn("x50");
    for (size_t i = 0; i < gallery.steps.size(); ++i) EXPECT_EQ(gallery.steps[i]->IsOn(), i == 2);
}

TEST_F(GalleryTest, TheSliderFollowsAFingerToItsEnds) {
    Vec2 middle = At("slider");
    Tap(middle);
    // The middle of the range from -40 to 0 is -20; the tolerance allows for the target's point
    // being slightly off.
    EXPECT_NEAR(gallery.slider->Value(), -20, 0.3);
    // The two drags end at opposite edges and at different heights, so only the distance across
    // may count.
    Drag(middle, {0, 900});
    EXPECT_EQ(gallery.slider->Value(), -40);
    Drag(middle, {539, 10});
    EXPECT_EQ(gallery.slider->Value(), 0);
}

TEST_F(GalleryTest, TheDropdownReportsAChoiceAndFoldsOnATapElsewhere) {
    std::vector<int> chosen;
    gallery.dropdown->onValueChanged.Add(gallery.root, [&](int index) { chosen.push_back(index); });
    // Taken while the list is folded; the point is tapped later with the list open.
    Vec2 buy = At("Buy $8.42K");
    TapOn("dropdown");
    TapOn("Pears");
    EXPECT_EQ(FindTarget("dropdown")->text, "Pears");

    TapOn("dropdown");
    Tap(buy);
    EXPECT_FALSE(gallery.dropdown->IsUnfolded());
    // Only Pears, index 1, is reported. The tap elsewhere folds the list without choosing anything
    // and without reaching the Buy button beneath the finger.
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_THAT(gallery.clicks, IsEmpty());
}

TEST_F(GalleryTest, AListScrollsByDragGlidesOnAndSpringsBack) {
    EXPECT_FALSE(FindTarget("Row 5"));
    Vec2 row = At("Row 3");
    // Dragging upwards moves the rows up and so scrolls towards the end. The position is read at
    // the release and again two seconds later to tell the drag from the glide.
    Drag(row, row + Vec2(0, 100));
    float letGoAt = Scrolled();
    Run(2);
    EXPECT_GT(letGoAt, 0.1f);
    EXPECT_GT(Scrolled(), letGoAt + 0.1f);

    // Twelve rows of 56 are 672 high, so a pull of 700 goes past the end whatever the start. The
    // list must then come back to exactly 1.
    Drag(row, row + Vec2(0, 700));
    EXPECT_GT(Scrolled(), 1);
    Run(2);
    EXPECT_FLOAT_EQ(Scrolled(), 1);
    TapOn("Row 12");
    // The two drags began on a row as well, yet only the tap may count as a click.
    EXPECT_THAT(gallery.clicks, ElementsAre("Row 12"));
}

TEST_F(GalleryTest, TheWheelScrollsAListInsteadOfPinching) {
    GetInput().TurnWheel(-100, At("Row 1"));
    Step();
    EXPECT_EQ(GetInput().TouchCount(), 0);
    // A turn far larger than the list stops exactly at the end, with no overshoot to spring back
    // from.
    EXPECT_FLOAT_EQ(Scrolled(), 1);
}

TEST_F(GalleryTest, ADialogHidesWhatIsBehindItAndOnlyItsVeilDismissesIt) {
    Vec2 buy = At("Buy $8.42K");
    TapOn("Open");
    EXPECT_THAT(TextsOnScreen(), ElementsAre("Till 1", "Nothing is for sale today.", "Fine"));
    Tap(Place(gallery.dialog.title).ScreenRect().Centre());
    EXPECT_TRUE(gallery.dialog.root->IsActive());
    // The point of the Buy button now belongs to the veil, so the tap closes the dialog and is not
    // passed on.
    Tap(buy);
    EXPECT_FALSE(gallery.dialog.root->IsActive());
    EXPECT_THAT(gallery.clicks, IsEmpty());
}

TEST_F(GalleryTest, AGroupDisablesOrLetsThroughAllUnderIt) {
    Vec2 buy = At("Buy $8.42K");
    auto group = gallery.root->Add<CanvasGroup>();
    group->interactable = false;
    Step();
    Tap(buy);
    EXPECT_THAT(gallery.clicks, IsEmpty());
    // A group that is not interactable still covers what lies behind it; only catchesTaps, changed
    // next, lets taps through, and it does so without another frame.
    EXPECT_TRUE(GetInput().IsOverInterface(buy));
    group->catchesTaps = false;
    EXPECT_FALSE(GetInput().IsOverInterface(buy));
}

TEST_F(GalleryTest, TheNearerSignInTheWorldTakesTheTapAndTheScreenGoesFirst) {
    Object::Create("camera")->Add<Camera>();
    // The camera looks from the origin along +z, so 10 and 30 share the middle of the screen and
    // -10 is behind it. The far sign is created after the near one, so the latest sign does not
    // simply win.
    for (float distance : {10, 30, -10}) {
        auto sign =
            PushButton(Canvas::InWorld("sign", nullptr, {0, 0, distance}), std::to_string(std::lround(distance)));
        sign->onClick.Add(sign, [this, sign] { gallery.clicks.push_back(sign->Label()->Value()); });
    }
    TapOn("Open");
    EXPECT_THAT(TextsOnScreen(), Not(Contains("10")));
    gallery.root->SetActive(false);
    // The middle of the 540 by 960 screen, where both signs in front of the camera stand.
    Tap({270, 480});
    EXPECT_THAT(gallery.clicks, ElementsAre("10"));
}

// As the first base of the picture test it is constructed before the gallery and destroyed after
// it, so a window exists for as long as the widgets do.
struct WithWindow : testing::WithParamInterface<Size> {
    Window window{Window::Kind::Offscreen, GetParam()};
};

class GalleryPictureTest : public WithWindow, public GalleryTest {
protected:
    GalleryPictureTest() {
        // The gallery was built before the screen took the window's size, so another frame is
        // needed to lay it out again.
        GetScreen().size = window.PixelSize();
        Step();
    }

    // Set VESTIQ_PICTURES to a folder to keep the pictures.
    Bitmap Draw(std::string_view name) {
        DrawInterface(window.PixelSize());
        Bitmap picture = window.Capture();
        // The width is part of the file name and differs between the three screens, so they do not
        // overwrite each other's pictures.
        if (const char* folder = std::getenv("VESTIQ_PICTURES"))
            picture.SavePng(fmt::format("{}/{}_{}.png", folder, name, picture.size.x));
        return picture;
    }

    static std::string HexAt(const Bitmap& picture, Ref<Component> part, Vec2 fraction) {
        Rect rect = Place(part).ScreenRect();
        // The fraction may lie outside 0 to 1: mix then gives a point beyond the rectangle, as the
        // clipping check uses.
        Size pixel(glm::mix(rect.min, rect.max, fraction));
        // Interface y grows upwards and picture rows grow downwards. In a picture 960 high, y 0 is
        // row 959.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y).ToHex();
    }
};

TEST_P(GalleryPictureTest, EverythingFitsAndIsDrawnInPlace) {
    EXPECT_THAT(LayoutFaults(gallery.root), IsEmpty());
    Bitmap picture = Draw("gallery");
    EXPECT_EQ(HexAt(picture, gallery.buy, {0.05f, 0.5f}), theme::green.ToHex());
    EXPECT_EQ(HexAt(picture, gallery.bar, {0.5f, 0.5f}), theme::yellow.ToHex());
    EXPECT_EQ(HexAt(picture, gallery.bar, {0.7f, 0.5f}), theme::groove.ToHex());
    // A point just below the list, where a row that was not clipped would cover the card.
    EXPECT_EQ(HexAt(picture, gallery.list.view, {0.2f, -0.02f}), theme::card.ToHex()) << "the list is clipped";
    EXPECT_EQ(Shared<Painter>().DrawCalls(), 3);

    // Anything that still pointed into the old atlas would now be drawn with the wrong pixels.
    Shared<Atlas>().StartOver();
    EXPECT_EQ(HexAt(Draw("gallery"), gallery.buy, {0.05f, 0.5f}), theme::green.ToHex()) << "with a new atlas";

    gallery.confetti->Play();
    TapOn("dropdown");
    Draw("dropdown");
    // The choice folds the dropdown again, so the dialog is checked and drawn without it.
    TapOn("Plums");
    TapOn("Open");
    EXPECT_THAT(LayoutFaults(gallery.root), IsEmpty());
    Draw("dialog");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryPictureTest,
                         testing::Values(Size(540, 960), Size(360, 800), Size(1536, 2048)));

}  // namespace
}  // namespace vestiq
