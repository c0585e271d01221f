/*
 * Elements are placed on a test canvas, a step lays them out, and the tests compare the resulting
 * screen rectangles, with y running upwards from the bottom. The text tests look at the built mesh
 * and at what SeeTexts reports as well. Expected numbers are worked out from the sizes, gaps and
 * padding given in the same test.
 */
#include "engine/input/screen.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/stack.h"
#include "engine/ui/sight.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text.h"
#include "support/canvas_test.h"

namespace vestiq {
namespace {

using namespace testing;

class LayoutTest : public CanvasTest {
protected:
    static Element& Child(Ref<Object> parent) { return Place(Element::Create("child", parent)); }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndAMovedObjectKeepsItsShift) {
    Element& corner = Child(canvas).At(anchor::topRight, {-10, -20}).Sized(100, 50);
    Element& strip = Child(canvas).Across(0, 20).Height(30);
    Step();
    // The right edge is 540 - 10 and the top edge 960 - 20, on a canvas of 540 by 960.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{430, 890}, {530, 940}}));
    // The object's position is its top right corner here, so this moves it 30 to the left of where
    // its anchor put it.
    corner.GetObject()->SetPosition({500, 940, 0});
    // Twice the height doubles all lengths. The shift is kept in canvas units: the right edge is
    // 1440 - 2 * (10 + 30) = 1360.
    GetScreen().size = {1440, 1920};
    Step();
    EXPECT_EQ(corner.ScreenRect(), (Rect{{1160, 1780}, {1360, 1880}}));
    EXPECT_EQ(corner.GetObject()->Position(), Vec3(1360, 1880, 0));
    EXPECT_EQ(strip.ScreenRect(), (Rect{{40, 0}, {1400, 60}}));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenAndFloatingChildren) {
    auto row = Corner(400, 0);
    // The gap is 10 and the padding 20. Of the 400, 40 goes to padding, 20 to gaps and 40 to the
    // fixed child; the remaining 300 is shared 1 to 2, as 100 and 200.
    row->Add<Stack>(Stack::Direction::Row, 10, 20);
    Element &fixed = Child(row).Sized(40, 60), &one = Child(row).Height(20).Grow(),
            &two = Child(row).Height(20).Grow(2);
    // Were this child part of the row, the row would be far taller than the expected 60 + 2 * 20.
    Child(row).At(anchor::centre).Sized(500, 500);
    Step();
    EXPECT_EQ(Place(row).ScreenRect().Height(), 100);
    EXPECT_EQ(one.ScreenRect(), (Rect{{70, 40}, {170, 60}}));
    EXPECT_EQ(two.ScreenRect(), (Rect{{180, 40}, {380, 60}}));
    fixed.GetObject()->SetActive(false);
    Step();
    EXPECT_EQ(one.ScreenRect().min, Vec2(20, 20));
}

TEST_F(LayoutTest, AGridStartsANewRowBelowItsTallestCell) {
    auto grid = Corner(210, 0);
    // Two columns with a gap of 10 make cells of (210 - 10) / 2 = 100.
    grid->Add<Grid>(2, 10);
    Element& first = Child(grid).Height(20);
    Child(grid).Height(50);
    Element& third = Child(grid).Height(30);
    Step();
    // The first cell is stretched to the 50 of its neighbour. Rows of 50 and 30 with the gap make
    // 90, so the first row spans 40 to 90.
    EXPECT_EQ(first.ScreenRect(), (Rect{{0, 40}, {100, 90}}));
    EXPECT_EQ(third.ScreenRect(), (Rect{{0, 0}, {100, 30}}));
}

TEST_F(LayoutTest, ATextWrapsOrShrinksAndSaysWhenNeitherIsEnough) {
    auto prose = Corner(200, 0)->Add<Text>("one two three four five six\nseven", TextStyle{.size = 20, .wraps = true});
    auto line = Corner(100, 30)->Add<Text>("$999.99aa", TextStyle{.size = 30});
    Step();
    // Three lines of 26: the first paragraph wraps into two, and the newline starts the third.
    EXPECT_EQ(Place(prose).ScreenRect().Height(), 3 * 26);
    EXPECT_LE(prose->InkRect().Width(), 200);
    // 14 is the smallest size a text shrinks to, so a result above it means that the line really
    // fitted.
    EXPECT_THAT(line->FittedSize(), AllOf(Gt(14), Lt(20)));
    EXPECT_FALSE(SeeTexts().back().overflows);
    line->SetValue("far too long to fit at any size");
    EXPECT_THAT(SeeTexts().back(), AllOf(Field(&SeenText::overflows, true), Field(&SeenText::clipped, true),
                                         Field(&SeenText::pixelSize, 14)));
}

TEST_F(LayoutTest, MarkupColoursLettersButNotEmojiAndBadTagsStayText) {
    constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
    auto text = Corner(200, 40)->Add<Text>("a<color=#FF0000FF>b🧑‍💼</color> c", TextStyle{.color = kBlue});
    std::vector<std::string> colors;
    // A letter has four vertices and the space has none. The emoji is three code points joined
    // into one quad, and it stays white so that its own colours are not tinted.
    for (size_t i = 0; i < MeshOf(text).vertices.size(); i += 4)
        colors.push_back(text->GetMesh().vertices[i].color.ToHex());
    EXPECT_THAT(colors, ElementsAre(kBlue.ToHex(), kRed.ToHex(), kWhite.ToHex(), kBlue.ToHex()));

    // None of these is a complete, valid tag, so they must come back byte for byte. The last holds
    // a UTF-8 sequence cut short and a stray continuation byte.
    for (std::string odd : {"<1min", "<color=#12>x", "x</color>", "<color=", "\xF0\x9F broken \x80"}) {
        EXPECT_EQ(WithoutMarkup(odd), odd);
        text->SetValue(odd);
        EXPECT_THAT(MeshOf(text).vertices, Not(IsEmpty()));
    }
}

TEST_F(LayoutTest, AMissingFontIsOneLineAndLeavesTheTextsBlank) {
    Shared<Fonts>().folders = {"/nowhere"};
    for (const char* words : {"one", "two 🍎"})
        EXPECT_THAT(MeshOf(Corner(100, 30)->Add<Text>(words)).vertices, IsEmpty());
    // Two texts, one of them with an emoji, still give a single error between them.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("install the package fonts-mplus")));
}

}  // namespace
}  // namespace vestiq
