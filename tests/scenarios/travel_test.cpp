/*
 * Plays through travel between stores in a running game and checks what the player sees and what
 * stays in the scene. The fixture's helpers form one path: fund a store, open the map, choose the
 * store, then wait for the map to close. The tests follow that path by tapping, or call the
 * business and the map directly where the interface is not the point. The rest cover choosing a
 * location, moving the globe, the list of all stores and the refusals to unlock. Each test calls
 * Launch itself before using any helper.
 */
#include <map>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "framework/visuals/colors.h"
#include "presentation/dialogs/upgrades_menu.h"
#include "presentation/figures/customer_appearance.h"
#include "presentation/hud/currency_text.h"
#include "presentation/hud/ui.h"
#include "presentation/map/map_camera.h"
#include "presentation/map/map_ui.h"
#include "presentation/overlays/till_overlay_ui.h"
#include "presentation/scenery/fauna.h"
#include "scenarios/scenario.h"
#include "simulation/business.h"
#include "simulation/customers/customer.h"
#include "simulation/ports/appearances.h"

namespace vestiq {
namespace {

class Travel : public Scenario {
protected:
    // Looked up afresh at each call, so nothing here holds on to a map or a store between steps.
    static Ref<MapUI> Map() { return GetBusiness()->map->Get<MapUI>(); }
    static std::string Selected() { return Map()->title->Value(); }
    static Ref<Store> StoreAt(int index) { return GetBusiness()->Stores().at(index); }
    // The money goes to the store before the one to be unlocked, so index must be at least 1:
    // Afford(2) gives store 1 twice the price of store 2.
    static void Afford(int index) { StoreAt(index - 1)->SetStoreMoney(2 * StoreAt(index)->UnlockCost()); }

    void OpenMap() {
        Tap("map");
        Skim(1);
    }

    void Choose(Ref<Store> store) {
        // One tap at most, so the store must be in the location shown or in the very next one.
        if (Map()->Location() != store->Location()) Tap("row/next");
        Tap(store->StoreData().Id());
    }

    // The banknote that goes with each currency, wherever money is shown.
    static SpriteRef NoteOf(const std::string& currency) {
        // A currency missing from this table makes at() throw, so a new one needs its note here
        // first.
        static const std::map<std::string, std::string> notes{{"$", "💵"}, {"€", "💶"}, {"£", "💷"}, {"¥", "💴"}};
        return EmojiSprite(notes.at(currency));
    }

    // On the display, on the tills that are open, and beside the prices of the upgrades.
    void ExpectNotesOf(const Store& store) {
        EXPECT_EQ(Singleton::Get<UI>()->moneyIcon->GetSprite(), NoteOf(store.Currency()));
        for (const auto& till : store.Appearance()->GetObject()->GetAllInChildren<TillOverlayUI>()) {
            if (till->collect->GetObject()->IsActiveInScene())
                EXPECT_EQ(till->money->icon->GetSprite(), NoteOf(store.Currency()));
        }
        Tap("upgrades");
        auto rows = Singleton::Get<UI>()->upgrades->list->GetAllInChildren<UpgradeMenuItem>();
        // Without this check an empty list would pass the count below, as no row would have a
        // wrong note.
        EXPECT_THAT(rows, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(std::ranges::count_if(
                      rows, [&](const auto& row) { return row->currency->GetSprite() != NoteOf(store.Currency()); }),
                  0)
            << "prices without the note of " << store.Currency();
        Tap("close");
    }

    void Arrive() {
        RunUntil([] { return !GetBusiness()->IsMapOpen(); }, 2, "the store");
        Skim(1);
        // Tapped only if it is there, so arrivals with and without the button both go on.
        if (Find("Collect")) Tap("Collect");
    }

    // How many objects and components there are under each root, without the customers, who come and go.
    static std::map<std::string, size_t> Census() {
        std::map<std::string, size_t> census;
        // Added up, not assigned, because roots may share a name: two of the same name with 5 and
        // 3 are recorded as 8.
        for (const auto& root : GetWorld().Roots()) census[root->Name()] += Count(*root);
        return census;
    }

    static size_t Count(const Object& object) {
        // Leaves out everything below the customer as well, since the recursion stops here.
        if (object.Get<Customer>() || object.Get<CustomerAppearance>()) return 0;
        // The object itself counts as one: with two components and a bare child it comes to 1 + 2
        // + 1 = 4.
        size_t count = 1 + object.Components().size();
        for (const auto& child : object.Children()) count += Count(*child);
        return count;
    }
};

TEST_F(Travel, EveryStoreIsUnlockedAndVisited) {
    Launch();
    Picture("store-greengrocer");
    // Upwards from 1, since the game opens in store 0 and Afford pays into the store before.
    for (int index = 1; index < std::ssize(GetBusiness()->Stores()); ++index) {
        Ref<Store> store = StoreAt(index);
        SCOPED_TRACE(store->StoreData()->storeName);
        Afford(index);
        OpenMap();
        // Checked before Choose, which may move the map on to a location with another currency.
        EXPECT_EQ(Map()->moneyIcon->GetSprite(), NoteOf(Map()->Location()->currency));
        Choose(store);
        EXPECT_TRUE(CanRead("Are you sure you want to unlock the " + store->StoreData()->storeName));
        Tap("Unlock");
        EXPECT_TRUE(CanRead("Store Unlocked!"));
        Tap("Visit");
        Arrive();
        Skim(3);
        Picture("store-" + store->StoreData().Id());

        EXPECT_EQ(GetBusiness()->CurrentStore(), store);
        ExpectNotesOf(*store);
        // Stores that share the current location all have an appearance, not just the one visited;
        // those elsewhere must have none.
        for (const auto& other : GetBusiness()->Stores())
            EXPECT_EQ(static_cast<bool>(other->Appearance()), other->Location() == store->Location());
        EXPECT_EQ(GetFog().color, Singleton::Get<Colors>()->Get("fog"));
        EXPECT_TRUE(store->Appearance()->GetInChildren<Fauna>());
    }
}

TEST_F(Travel, GoingBackAndForthLeavesNothingBehind) {
    Launch();
    for (int index : {1, 2}) {
        Afford(index);
        StoreAt(index)->Unlock();
    }
    auto roundTrip = [&] {
        // Ends in store 0, where it began, so counts taken after any number of trips can be
        // compared.
        for (int index : {2, 0}) {
            GetBusiness()->OpenMap();
            GetBusiness()->SwitchStore(StoreAt(index));
            Arrive();
        }
    };
    // One trip before the count, so that whatever a first visit creates and keeps belongs to the
    // baseline.
    roundTrip();
    auto before = Census();
    // Taken from the appearance that the next trip replaces; equal counts alone would not show
    // that these very renderers are gone.
    auto renderers = StoreAt(0)->Appearance()->GetObject()->GetAllInChildren<MeshRenderer>();
    for (int trip = 0; trip < 3; ++trip) roundTrip();

    EXPECT_EQ(Census(), before);
    EXPECT_THAT(renderers, testing::Each(testing::IsFalse()));
    EXPECT_THAT(MeshRenderer::Running(), testing::Each(testing::IsTrue()));
    EXPECT_THAT(NavigationAgent::Running(), testing::Each(testing::IsTrue()));
    for (const auto& figure : FindAllInScene<CustomerAppearance>()) EXPECT_TRUE(figure->customer);
}

TEST_F(Travel, ArrowsAndMarkersSelectALocation) {
    Launch();
    OpenMap();
    EXPECT_FALSE(CanRead("Upgrades"));
    Tap("row/previous");
    EXPECT_EQ(Selected(), "Lumen City");
    EXPECT_TRUE(CanRead("Toy Store") && CanRead("¥"));
    Tap("row/next");
    EXPECT_EQ(Selected(), "Willow Green");
    Skim(1);
    Picture("map");

    Tap("globe/coral-cove");
    Skim(1);
    EXPECT_EQ(Selected(), "Coral Cove");
    Ref<Object> left = Map()->mapLocations[0]->GetObject(), chosen = Map()->mapLocations[1]->GetObject();
    EXPECT_FLOAT_EQ(chosen->LocalScale().x, 2 * left->LocalScale().x);
    // Both are directions of length one, so a product above 0.999 means the camera looks straight
    // down on the marker to within about 2.6 degrees.
    EXPECT_GT(glm::dot(Map()->mapCamera->GetObject()->Rotation() * kForward, chosen->Rotation() * -kUp), 0.999f);

    Tap("close");
    Run(0.2);
    EXPECT_TRUE(CanRead("Upgrades"));
    OpenMap();
    // Coral Cove was selected but not visited, so the map does not reopen there.
    EXPECT_EQ(Selected(), "Willow Green");
}

TEST_F(Travel, TheGlobeFollowsADragAndAPinchButNotOverTheInterface) {
    Launch();
    OpenMap();
    auto marker = [] {
        // Flipped to count y from the top, as the points given to Drag do.
        return FlipVertically(Camera::Main()->ToScreen(Map()->mapLocations[0]->GetObject()->Position()));
    };
    Vec2 before = marker();
    // Begins over the interface, so the globe must stay put; the next drag begins on the globe and
    // must carry the marker along, right and down.
    Drag({270, 730}, {350, 730});
    EXPECT_LT(glm::distance(marker(), before), 0.5f);
    Drag({200, 500}, {280, 560});
    EXPECT_GT(marker().x, before.x + 20);
    EXPECT_GT(marker().y, before.y + 15);

    auto distance = [] { return Map()->mapCamera->Get<FramingCamera>()->cameraDistance; };
    float usual = distance();
    Pinch(100, 160);
    EXPECT_LT(distance(), usual - 2);
    // Far more than the zoom range allows, so the distance must stop exactly at its upper limit.
    Pinch(400, 20);
    EXPECT_FLOAT_EQ(distance(), Map()->mapCamera->data->distance.y);
    EXPECT_EQ(Selected(), "Willow Green");
}

TEST_F(Travel, TheListOfAllStoresSaysWhatComesFirstAndWhatItCosts) {
    Launch();
    OpenMap();
    Tap("All stores");
    Tap("beach-shop");
    EXPECT_TRUE(CanRead("You need to unlock the Ice Cream Parlour store in Coral Cove first!"));
    Tap("OK");
    Picture("map-all-stores");

    Tap("bakery");
    EXPECT_TRUE(CanRead("Are you sure you want to unlock the Bakery store in Willow Green for $100M?"));
    // Cancelling must leave the store on offer, so the same tap is made again.
    Tap("Cancel");
    Tap("bakery");
    Tap("Unlock");
    Skim(0.5);
    Picture("map-short-of-money");
    // Nothing has called Afford here, so confirming must neither unlock the store nor announce it.
    EXPECT_FALSE(StoreAt(1)->Unlocked());
    EXPECT_FALSE(CanRead("Store Unlocked!"));
}

TEST_F(Travel, ANewPlayerCannotUnlockAStoreYet) {
    skipsTutorial = false;
    Launch();
    // Called directly, without opening the map, to check the hint's words on their own.
    Map()->UnlockHint(StoreAt(1));
    EXPECT_EQ(Map()->unlockHintText->Value(), "There's still a bit to learn before you can access new stores!");
    Map()->unlockHint->SetActive(false);
    Map()->ShowUnlockUI(StoreAt(1));
    Skim(0.5);
    EXPECT_TRUE(CanRead("Oops!"));
    EXPECT_TRUE(CanRead("You don't have enough money to unlock the Bakery store in Willow Green!"));
    EXPECT_FALSE(Find("Unlock"));
}

}  // namespace
}  // namespace vestiq
