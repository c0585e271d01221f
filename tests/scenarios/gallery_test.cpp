/*
 * Tries out the engine's widgets, lighting and navigation without the game's own world. The
 * fixture starts the driver directly, so a test has to build its scene before it taps or looks at
 * anything. One test puts up a Gallery and taps through it. The other builds a small market, keeps
 * the agent that BuildMarket returns, and judges shadow and arrival by colours read from the
 * driver's picture through the main camera.
 */
#include "content/ui/gallery.h"

#include "content/models/fittings.h"
#include "content/models/goods/goods.h"
#include "content/models/outdoors.h"
#include "content/models/people.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "scenarios/scenario.h"

namespace vestiq {
namespace {

constexpr Color kLawn = Color::Hex(0x8FD16A);
constexpr Color kLeaves = Color::Hex(0x55B455);
const Vec3 kBeforeTheStall{0, 0, -2};

void AddGarden(Ref<Object> market) {
    // Lies 0.05 below the market's floor tile, so that the two flat surfaces do not compete for
    // the same pixels.
    GroundProp(market, "lawn", Tile({40, 60}, kLawn), kUp * -0.05f);
    SolidProp(market, "cottage", outdoors::Cottage(theme::card, theme::red), {0, 0, 7.5f});
    SolidProp(market, "trees", Repeated(outdoors::RoundTree(kLeaves), 2, kRight * 7.6f), {0, 0, 4.6f});
    SolidProp(market, "hedge", Repeated(outdoors::Bush(kLeaves), 5, kRight * 1.3f), {0, 0, -5.2f});
    Mesh border = Repeated(outdoors::Flowers(theme::yellow), 6, kForward * 1.2f);
    FixedProp(market, "borders", Repeated(border, 2, kRight * 7.f));
}

// A sunlit stall, and a shopper whom a sign in the world sends round it.
Ref<NavigationAgent> BuildMarket() {
    auto market = Object::Create("market");
    auto camera = Point(market, "camera", {0, 12, -11});
    camera->SetRotation(LookRotation({0, -1, 1}));
    camera->Add<Camera>()->background = kLawn;
    Point(market, "sun", {})->Add<Light>()->GetObject()->SetRotation(Euler(45, 90, 0));
    // The walkable area has the 6 by 8 of the floor tile, so the start at z 3 and the goal at z -2
    // both lie on it.
    market->Add<NavigationSurface>()->floors = {Bounds::Around({}, {6, 0, 8})};
    GroundProp(market, "floor", Tile({6, 8}, theme::inset));
    Furniture(market, "stall", fittings::Stall());
    Mesh apples = Repeated(Repeated(GoodFor("🍎").model(), 4, kRight * 0.56f), 2, kForward * 0.6f);
    FixedProp(market, "apples", fittings::OnStall(apples));
    AddGarden(market);

    auto shopper = Person(market, ShopperLooks().front())->GetObject()->Add<NavigationAgent>();
    shopper->Warp({0, 0, 3});
    auto sign = PushButton(Canvas::InWorld("sign", market, {0, 0, -3.4f}), "Come here");
    sign->onClick.Add(sign, [shopper] { shopper->SetDestination(kBeforeTheStall); });
    return shopper;
}

// The engine and the services, with a scene of the test's own in place of the game's.
class GalleryScenario : public Scenario {
protected:
    GalleryScenario() { driver.emplace(options, seed, DateTime()); }

    Color ColorAt(Vec3 point) {
        Bitmap picture = driver->Picture();
        Size pixel(Camera::Main()->ToScreen(point));
        // Rows of the picture count from the top and screen points from the bottom. In a picture
        // 960 high, a point at y 0 is read from row 959.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }
};

TEST_F(GalleryScenario, TheWidgetsTakeTheDriversTaps) {
    Gallery gallery;
    for (const char* name : {"dropdown", "Pears", "x50", "Row 2", "Buy $8.42K"}) Tap(name);
    Picture("gallery");
    Tap("Open");
    Tap("Fine");
    Picture("gallery_dialog");
    EXPECT_TRUE(CanRead("Nothing is for sale"));
    // The match is exact and in order, so the dropdown, its choice, "x50" and "Open" must leave no
    // entry of their own.
    EXPECT_THAT(gallery.clicks, testing::ElementsAre("Row 2", "Buy $8.42K", "Fine"));
}

TEST_F(GalleryScenario, AShopperWalksRoundAStallThatCastsAShadow) {
    auto shopper = BuildMarket();
    Run(0.5);
    EXPECT_LT(ColorAt({1.4f, 0, 0}).r, ColorAt({-1.6f, 0, 0}).r - 0.1f);
    // Read before the walk. Once the shopper stands at the goal, the same point must show another
    // colour, which proves that he is drawn there as well as placed there.
    Color empty = ColorAt(kBeforeTheStall + kUp * 0.8f);

    Tap("Come here");
    EXPECT_TRUE(shopper->IsWalking());
    Run(4);
    EXPECT_LT(glm::distance(shopper->GetObject()->Position(), kBeforeTheStall), 0.01f);
    EXPECT_NE(ColorAt(kBeforeTheStall + kUp * 0.8f), empty);
    Picture("gallery_market");
}

}  // namespace
}  // namespace vestiq
