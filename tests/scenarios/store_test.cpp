/*
 * Plays the first store by taps alone, then checks on several screen sizes that the signs of the
 * stores stay readable and clear of each other, of waiting customers and of whatever a tap opens.
 * The layout checks share one pattern: bring the store into an extreme or typical state, run some
 * frames, draw a picture, and only then read the rectangles, because drawing is what lays out
 * signs in the world. The fixtures build on each other, from buying and waiting, through
 * collecting signs, to marks that also take in the models.
 */
#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sight.h"
#include "presentation/details/manager_details_ui.h"
#include "presentation/dialogs/video_offers.h"
#include "presentation/figures/customer_appearance.h"
#include "presentation/hud/ui.h"
#include "presentation/overlays/manager_overlay_ui.h"
#include "presentation/overlays/staff_huds.h"
#include "presentation/store/item_appearance.h"
#include "presentation/store/manager_appearance.h"
#include "presentation/store/store_appearance.h"
#include "presentation/store/till_appearance.h"
#include "scenarios/scenario.h"
#include "simulation/business.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

constexpr const char* kThiefBubble = "thief/bubble/badge";

class FirstStore : public Scenario {
protected:
    static Store& GetStore() { return *GetBusiness()->Stores().front(); }
    static Till& GetTill(int index = 0) { return *GetStore().Tills().at(index); }
    static StoreAppearance& View() { return *GetStore().Appearance()->Get<StoreAppearance>(); }

    // Earns by going away for 55 seconds at a time and gives up after 100 trips, so a store that
    // earns nothing ends in a failure and not in an endless loop.
    void WaitToAfford(double price) {
        for (int trips = 0; GetStore().Money() < price; ++trips) {
            if (trips == 100) Fail("saved up in vain");
            Leave(55);
        }
    }

    // The sign is the path segment below the store, such as "till 2". A failed assertion ends only
    // this helper, so the calling test goes on after it.
    void Buy(const BusinessEntityBase& entity, const std::string& sign) {
        WaitToAfford(entity.UnlockCost());
        Tap("greengrocer/" + sign + "/overlay/details");
        ASSERT_TRUE(entity.Unlocked()) << sign;
        EXPECT_FALSE(Find("close")) << "the tap that unlocks must not open a panel too";
    }
};

TEST_F(FirstStore, ANewPlayerTapsTheirWayToThreeRows) {
    Launch();
    Store& store = GetStore();
    // Calls customers in by hand, so that the till soon has a sale to make.
    for (int tap = 0; tap < 3; ++tap) Tap("greengrocer/entrance");
    while (GetTill().SaleTimer().Finished()) Skim(0.2);
    // A sale is under way by now, and the tap on the queue has to complete it, which raises the
    // count by exactly one.
    int served = GetTill().CustomersServed();
    Tap("greengrocer/till 1/queue");
    EXPECT_EQ(GetTill().CustomersServed(), served + 1);
    Tap("greengrocer/till 1/overlay/collect");
    EXPECT_GT(store.Money(), 0);

    // The order matters: the second item has to be unlocked before the second till can be switched
    // to it.
    Buy(GetTill(1), "till 2");
    Buy(*store.Items()[1], "item 2");
    Tap("greengrocer/till 2/overlay/details");
    Tap("dropdown");
    Tap(store.Items()[1]->Name());
    Tap("close");
    EXPECT_EQ(GetTill(1).GetItem(), store.Items()[1]);
    // The choice must reach the drawn queue as well as the simulation, hence the look at the
    // model's colour.
    EXPECT_EQ(View().Tills()[1]->queueModel->materials[0].color, store.Items()[1]->color);

    WaitToAfford(store.Items()[0]->GetUpgradeCost(1));
    Tap("greengrocer/item 1/overlay/details");
    // The space at the end keeps the name from matching a text that begins with a longer word,
    // such as "Upgrades".
    Tap("Upgrade ");
    Tap("close");
    Leave(55);
    EXPECT_TRUE(CanRead("Level 2/10"));

    Buy(GetTill(2), "till 3");
    Buy(*store.Items()[2], "item 3");

    // Looks once per second of game time, for at most 240 of them.
    for (int second = 0; !Find(kThiefBubble); ++second, Skim(1)) ASSERT_LT(second, 240) << "no thief came";
    Skim(3);  // In from the edge of the screen.
    // Read right before the tap, so that earlier earnings do not pass for the thief's money.
    double before = store.Money();
    Tap(kThiefBubble);
    EXPECT_GT(store.Money(), before);
    Picture("three_rows");
}

// Looks at the signs of the store on screens of three shapes.
class SignLayoutTest : public FirstStore, public testing::WithParamInterface<Size> {
protected:
    // Bubbles travel with their people, and may pass behind anything.
    static bool Travels(Ref<Object> object) { return object->GetInParent<NavigationAgent>() != nullptr; }

    using Signs = std::vector<std::pair<std::string, Rect>>;

    // Returns the signs in view with their rectangles, for callers that go on to compare other
    // things with them. Signs that travel with people are left out, as they have no fixed place.
    Signs Check(const std::string& name) {
        Skim(0.6);
        // Has to come before the rectangles are read, as it lays out the signs.
        Picture(fmt::format("store_{}_{}", name, GetParam().x));
        Signs signs;
        for (const auto& canvas : View().GetObject()->GetAllInChildren<Canvas>()) {
            if (Travels(canvas->GetObject())) continue;
            Rect rect = canvas->Get<Element>()->ScreenRect();
            if (!IsInView(*canvas)) continue;
            std::string path = canvas->GetObject()->Path();
            EXPECT_GE(rect.min.x, 0) << name << ": " << path;
            EXPECT_LE(rect.max.x, GetParam().x) << name << ": " << path;
            // Compares each sign only with those gathered before it, which covers every pair once.
            for (const auto& [other, place] : signs) EXPECT_FALSE(rect.Overlaps(place)) << path << " lies on " << other;
            signs.emplace_back(path, rect);
        }
        // Keeps the test from passing because hardly anything was in view.
        EXPECT_GE(signs.size(), 8) << name;
        for (const SeenText& text : SeeTexts()) {
            if (!text.object->IsUnder(View().GetObject()) || Travels(text.object)) continue;
            // The least size grows with the density of the screen: at a density of 2 a text needs
            // 27.8 pixels.
            EXPECT_GE(text.pixelSize, 13.9f * Canvas::ScreenDensity()) << text.text;
        }
        return signs;
    }

    // The manager's takings go with him on his rounds, from beside the vault to beside each till, and must pass clear
    // of the signs that stay.
    void FollowManager(const Signs& signs) {
        Ref<NavigationAgent> manager = View().ManagerAgent();
        auto bubble = View().GetObject()->GetInChildren<ManagerHud>()->Get<Element>();
        Vec3 home = View().ManagerInitialPosition();
        for (int till = 0; till < kTillsPerStore; ++till) {
            // Beside the till, 1.5 to its right, and not on top of it.
            Vec3 stop = View().TillPosition(till) + Vec3(1.5f, 0, 0);
            for (float part = 0; part <= 1; part += 0.1f) {
                // Put in place directly, without walking, so that each point checked is known. The
                // short run after it lets the bubble catch up.
                manager->Warp(Lerp(home, stop, part));
                Skim(0.05);
                driver->Picture();  // Signs in the world are laid out as they are drawn.
                Rect rect = bubble->ScreenRect();
                for (const auto& [path, place] : signs)
                    ASSERT_FALSE(rect.Overlaps(place))
                        << "on the way to till " << till << ", at " << part << ": " << path;
            }
        }
    }

    // Where a thing is drawn, by the box round its models.
    static Rect Drawn(Ref<Object> object) {
        // Starts inside out, so the first point replaces both corners: after a single point at
        // (10, 5), min and max are both (10, 5). An object without models keeps this inverted box.
        Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const auto& model : object->GetAllInChildren<MeshRenderer>()) {
            // Every corner is projected, because after the camera's turn any of them may be the
            // outermost on the screen.
            for (Vec3 corner : model->WorldBounds().Corners()) {
                Vec2 point(Camera::Main()->ToScreen(corner));
                rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
            }
        }
        return rect;
    }

private:
    // The foot of the screen is behind the tabs.
    static bool IsInView(const Canvas& canvas) {
        Rect view{{0, 100 * Canvas::ScreenDensity()}, Vec2(GetParam())};
        bool shown = false;
        // Goes by the parts that are shown, not by the canvas itself: one part in view is enough,
        // and a canvas that shows nothing does not count.
        canvas.Visit([&](const Shown& part) { shown |= part.ScreenRect().Overlaps(view); });
        return shown;
    }
};

TEST_P(SignLayoutTest, NoSignIsCutOffOrLiesOnAnotherWhateverTheSums) {
    options.size = GetParam();
    Launch();
    // Stops the business's time, so that the sums set below are still on the signs when they are
    // checked.
    GetBusiness()->SetTimeMultiplier(0);
    // The division cancels the till's multiplier, so that the sign comes to 5: with a multiplier
    // of 2, the till holds 2.5.
    GetTill().SetMoney(5 / GetTill().BestSetupMultiplier());
    Check("new");

    constexpr double kLongestSum = 999.99e15;
    Store& store = GetStore();
    // Far more than the unlocks and upgrades below can cost.
    store.SetStoreMoney(1e100);
    for (int row = 1; row < kTillsPerStore; ++row) {
        store.Items()[row]->Unlock();
        store.Tills()[row]->Unlock();
    }
    // The tills' sums below are divided by the earning bonus, so whatever may change it has to be
    // done before them.
    store.GetManager()->Upgrade(998);
    store.DoActivateRewardedVideoBonus();
    // A till's sign shows what its money brings the store.
    for (const auto& till : store.Tills()) {
        till->Upgrade(998);
        till->SetMoney(2 * kLongestSum);
        // With a bonus of 2 the till holds 499.995e15, and its sign shows the full 999.99e15, read
        // below as "$999.99aa".
        till->SetMoney(kLongestSum / store.EarningBonus());
    }
    store.GetCustomers()->DoRunMarketingCampaign();
    Signs rich = Check("rich");
    EXPECT_TRUE(CanRead("$999.99aa"));
    FollowManager(rich);

    Vec2 screen(GetParam());
    // Moves the view by half the height of the screen, to bring the rows at the far end into the
    // check.
    Drag(screen * Vec2(0.35f, 0.8f), screen * Vec2(0.35f, 0.3f));
    Check("last_rows");
}

// One till, and more customers than it can serve: its queue fills and the rest wait in line for a place.
TEST_P(SignLayoutTest, ThoseWhoWaitStandApartAndCoverNoSignAndNoTill) {
    options.size = GetParam();
    Launch();
    Store& store = GetStore();
    // Adds one customer every 1.5 seconds, 45 seconds in all, so that those already in can walk to
    // their places.
    for (int customer = 0; customer < 30; ++customer, Skim(1.5)) store.GetCustomers()->CreateCustomer();
    Signs signs = Check("waiting");
    std::vector<Vec3> standing;
    int waiting = 0;
    for (const auto& figure : View().GetObject()->GetAllInChildren<CustomerAppearance>()) {
        Customer::State state = figure->customer->CurrentState();
        bool queueing = state == Customer::State::Queueing || state == Customer::State::WaitingToBeServed;
        // Only those who stand still in one of the three states are checked. Someone walking may
        // pass close to others.
        if (!(queueing || state == Customer::State::Waiting) || figure->Agent()->IsWalking()) continue;
        Vec3 at = figure->GetObject()->Position();
        // Measured against everyone recorded so far, so each pair is checked once.
        for (Vec3 other : standing) EXPECT_GT(glm::distance(at, other), 0.5f) << "two who wait stand in a huddle";
        standing.push_back(at);
        // Those in the queue belong in front of the till, so only the distance to others matters
        // for them. Those still waiting for a place must also keep clear of signs and till.
        if (queueing) continue;
        ++waiting;
        Rect body = Drawn(figure->GetObject());
        for (const auto& [path, place] : signs) EXPECT_FALSE(body.Overlaps(place)) << "one who waits covers " << path;
        EXPECT_FALSE(body.Overlaps(Drawn(View().Tills()[0]->tillModel))) << "one who waits covers the till";
    }
    // Without this the checks above could pass with nobody waiting.
    EXPECT_GE(waiting, 3);
}

// The shapes are 9:16, 9:20 and 3:4. This runs only the tests of this fixture; the one derived
// from it below needs a list of its own.
INSTANTIATE_TEST_SUITE_P(Screens, SignLayoutTest, testing::Values(Size(540, 960), Size(360, 800), Size(768, 1024)));

// Each sign and each thing that a tap opens, in every store, as drawn on screens of three shapes; and the manager's
// takings as he rests by the vault. Things under the same part of a store open the same panel, and may lie on each
// other.
class StoreMarksTest : public SignLayoutTest {
protected:
    // One rectangle on the screen that can be tapped or read. The part says which marks belong
    // together, and the flag tells signs from models.
    struct Mark {
        std::string path;
        std::string part;
        Rect rect;
        bool sign = false;
    };

    static std::vector<Mark> Marks(const StoreAppearance& view) {
        std::vector<Mark> marks;
        // The part is the path up to its second slash: "greengrocer/till 1/overlay/details" gives
        // "greengrocer/till 1". A path with fewer slashes is its own part. Marks outside the
        // visible area are dropped.
        auto add = [&](Ref<Object> object, Rect rect, bool sign) {
            std::string path = object->Path();
            if (rect.Overlaps(View()))
                marks.push_back({path, path.substr(0, path.find('/', path.find('/') + 1)), rect, sign});
        };
        for (const auto& canvas : view.GetObject()->GetAllInChildren<Canvas>()) {
            Ref<Object> object = canvas->GetObject();
            // The manager's bubble is the one travelling sign that is kept, since the test puts
            // him at his resting place first.
            if (object->IsActiveInScene() && (!Travels(object) || object->GetInParent<ManagerAppearance>()))
                add(object, canvas->Get<Element>()->ScreenRect(), true);
        }
        // These open something when tapped but are models, not canvases, so their rectangles come
        // from what is drawn.
        std::vector<Ref<Object>> models{view.boost.button, view.marketing.button, view.entrance->GetObject(),
                                        view.GetObject()->Find("manager/vault")};
        for (const auto& till : view.Tills())
            models.insert(models.end(), {till->tillModel, till->cash, till->queueModel->GetObject()});
        for (const auto& item : view.Items()) models.push_back(item->GetObject());
        for (const auto& model : models) add(model, Drawn(model), false);
        return marks;
    }

    void TapMiddle(const Rect& rect) {
        // Rectangles count y from the foot of the screen and taps from the top. On a screen 960
        // high, a middle at y 300 is tapped at 660.
        driver->Tap(FlipVertically((rect.min + rect.max) / 2.0f));
        Skim(0.5);
    }

    // Hides the inherited function of the same name, so in this fixture View() is the visible area
    // above the tabs. The inherited helpers still get the store's appearance.
    static Rect View() { return {{0, 100 * Canvas::ScreenDensity()}, Vec2(GetParam())}; }
};

TEST_P(StoreMarksTest, NoSignLiesOnAnotherOrOnWhatATapOpensInAnyStore) {
    options.size = GetParam();
    Launch();
    for (const auto& store : GetBusiness()->Stores()) {
        // Going through the stores in order matters, since unlocking one takes money put into the
        // store before it.
        Visit(store);
        const std::string& name = store->StoreData().Id();
        const StoreAppearance& view = *store->Appearance()->Get<StoreAppearance>();
        Picture(fmt::format("marks_{}_{}x{}", name, GetParam().x, GetParam().y));
        // He may be anywhere on his rounds. The frames and the drawing that follow bring his
        // bubble to the vault before its rectangle is read.
        view.ManagerAgent()->Warp(view.ManagerInitialPosition());
        Skim(0.05);
        driver->Picture();
        std::vector<Mark> marks = Marks(view);
        EXPECT_GE(marks.size(), 15) << name;
        for (size_t i = 0; i < marks.size(); ++i) {
            for (size_t j = i + 1; j < marks.size(); ++j) {
                // Within one part, two signs must still keep apart, but a sign may lie on a model:
                // the sign of till 1 may cover the cash of till 1, but not that of till 2.
                if (marks[i].part == marks[j].part && !(marks[i].sign && marks[j].sign)) continue;
                Rect both = marks[i].rect.Intersection(marks[j].rect);
                EXPECT_FALSE(marks[i].rect.Overlaps(marks[j].rect))
                    << marks[i].path << " lies on " << marks[j].path << " by " << both.Width() << "x" << both.Height();
            }
        }
        // The middle of each opens its own panel.
        auto ui = Singleton::Get<UI>();
        // Rectangles alone do not show what a tap hits, so two neighbours are tapped for real, and
        // the wrong panel must stay shut.
        TapMiddle(view.GetObject()->GetInChildren<ManagerOverlayUI>()->Get<Element>()->ScreenRect());
        EXPECT_TRUE(ui->managerDetails->IsShown()) << name << ": the vault's level";
        EXPECT_FALSE(ui->marketingMenu->IsShown()) << name << ": the vault's level";
        // An open panel would catch the next tap, so it is closed first.
        Tap("close");
        // Aims at the emblem, as the middle of the whole button's box may lie beside what is
        // drawn.
        TapMiddle(Drawn(view.marketing.button->Find("emblem")));
        EXPECT_TRUE(ui->marketingMenu->IsShown()) << name << ": the megaphone";
        Tap("close");
    }
}

// The first two share the ratio 9:16 at different sizes, and the third is taller for its width.
INSTANTIATE_TEST_SUITE_P(Screens, StoreMarksTest, testing::Values(Size(540, 960), Size(720, 1280), Size(540, 1170)));

}  // namespace
}  // namespace vestiq
