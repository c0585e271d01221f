/*
 * Tests that a business survives being saved, closed and started again, also from a damaged save.
 * The fixture plays a business for a while; a test then takes its state as JSON, or the text
 * stored in the settings, often patches it, and starts a new business from it to compare money,
 * timers, announcements or log lines. Rebuilding without saving plays the part of a killed game,
 * and moving the clock before the load that of time away. The settings and the clock outlast a
 * rebuild, so cases in one loop build on what earlier ones left there.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/game_data/built_in.h"
#include "engine/core/frame_time.h"
#include "services/settings/settings.h"
#include "simulation/fixture.h"
#include "simulation/ports/screens.h"

namespace vestiq {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Json keeps its members sorted by name, so these come out in alphabetical order and not in that
// of the text.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

class SaveTest : public SimulationTest {
protected:
    SaveTest() {
        Open(3);
        Play(45);
        // A mark for the tests below: money of at least 5000 after a start shows that the save was
        // used, less that a new game began.
        store->SetStoreMoney(5000);
    }

    // The state as it is now, passed through the text form but not stored in the settings.
    Json Saved() const { return Json::parse(ToSaveText(business->Serialize())); }

    // The text must be in place before the load reads it. Loading here rather than in the next
    // frame lets a test look at the result before any time has passed.
    void StartFrom(const std::string& text) {
        Settings().SetString("save", text);
        Rebuild();
        business->Load();
    }

    // What the last save left in the settings; with nothing stored, the fallback text parses to a
    // JSON null.
    Json Stored() const { return Json::parse(Settings().GetString("save", "null")); }

    // Up to the frame in which a save begins by itself. The next stores it.
    void PlayUntilASaveBegins() {
        // The seconds since the save grow with each frame and drop when a new one begins, so the
        // loop ends at the first value that is not above the one before. Starting from -1 lets the
        // first round through even at 0.
        for (double since = -1; since < business->SecondsSinceSave();) {
            since = business->SecondsSinceSave();
            Step(0.1f);
        }
    }
};

TEST_F(SaveTest, HasTheFormThatPlayersSavesHave) {
    Admit();
    business->boosts->Add(BuiltIn<BoostDataObject>("boost-revenue-forever"));
    // Going to the background saves at once, so the text can be read straight after.
    world.GoToBackground();
    std::string text = Settings().GetString("save");
    Json save = Json::parse(text);
    const Json& shop = save["stores"][0];
    EXPECT_THAT(Keys(save), UnorderedElementsAre("saveTimestamp", "lifetime", "creationDate", "timeMultiplier",
                                                 "stores", "gems", "shop", "boosts", "currentStore", "lastVisits"));
    EXPECT_THAT(Keys(shop),
                UnorderedElementsAre("timers", "level", "unlocked", "saveTimestamp", "upgradeLevels", "tills", "items",
                                     "manager", "trends", "customers", "upgradeManager", "money"));
    EXPECT_THAT(Keys(shop["tills"][0]), testing::IsSupersetOf({"money", "item", "customersServed", "customers"}));
    EXPECT_THAT(Keys(shop["manager"]), testing::IsSupersetOf({"money", "currentTill", "initialState"}));
    EXPECT_THAT(Keys(shop["upgradeManager"]["upgrades"][0]), ElementsAre("id", "index", "level", "purchased"));
    EXPECT_THAT(Keys(save["lastVisits"]["willow-green"]), ElementsAre("date", "money"));
    // Parsing hides the order of members and how a number was written, so these pieces are looked
    // for in the raw text: 1.0 keeps its decimal, and an unset action is null.
    for (const char* piece :
         {R"("creationDate":"2030-01-01T09:00:00Z","timeMultiplier":1.0,)", R"("shop":{"purchases":{},"timers":{}})",
          R"("inactive":{"boost-revenue-forever":0},"permanent":["boost-revenue-forever"])",
          R"({"initialState":0,"item":0,"targetTill":-1,"currentDestination":"Spawn","timers":{)",
          R"({"level":0,"unlocked":true,"saveTimestamp":"0001-01-01T00:00:00","upgradeLevels":1,)"
          R"("timers":{"upgrade":{"duration":0.0,"current":0.0,"action":null}}})"}) {
        EXPECT_TRUE(text.find(piece) != std::string::npos) << piece;
    }
}

TEST_F(SaveTest, ARestartGivesTheSameBusinessAtAnyMoment) {
    // Sets as much going as possible before the loop, so that a restart has boosts, upgrades, a
    // campaign and a second store to bring back.
    business->Stores()[1]->Unlock();
    business->SetCurrentStore(business->Stores()[1]);
    business->SetGems(7);
    business->boosts->Add(BuiltIn<BoostDataObject>("boost-revenue-x2-1h"));
    store->GetUpgradeManager()->Purchase(FindUpgrade("item-price", 1));
    store->DoHireAccountant();
    customers->DoRunMarketingCampaign();
    manager->DoBoost();
    ItemAt(2)->Upgrade(1);
    int midSale = 0;
    std::set<Manager::State> tour;
    for (int moment = 0; moment < 40; ++moment) {
        // Forty steps of 0.7 s spread the restarts over 28 s, so that they fall at different
        // points of sales and tours.
        Play(0.7);
        midSale += !TillAt(1)->SaleTimer().Finished() || !TillAt(2)->SaleTimer().Finished();
        tour.insert(manager->CurrentState());
        // Renews the recorded visit before the state is taken, so that it is of this moment in the
        // state compared.
        business->OnVisit(store->Location());
        Json before = Saved();
        announcements.due.clear();
        Restart();
        // The diff of equal documents is an empty patch; otherwise the failure prints just the
        // members that differ.
        ASSERT_THAT(Json::diff(before, Saved()), IsEmpty());
        EXPECT_EQ(announcements.due.size(), 4u);
        // A frame of no length must not move the other store's manager from where the save had it.
        Step(0);
        ASSERT_EQ(Saved()["stores"][1]["manager"], before["stores"][1]["manager"]);
    }
    // Guards the loop itself: it proves little unless some restarts fell in a sale, the manager
    // was seen in three states, and an upgrade was still running at the end.
    EXPECT_TRUE(midSale > 0 && tour.size() == 3 && ItemAt(2)->IsUpgrading());
    EXPECT_EQ(ItemAt(1)->Price(), 15);
}

TEST_F(SaveTest, ALoadAnnouncesOnlyWhatIsLeftAfterTheTimeAway) {
    store->DoActivateRewardedVideoBonus();
    double bonus = store->EarningBonusTimer().TimeLeft();
    announcements.due.clear();
    // Comes back 60 s before the bonus ends, so the announcement has to be set for those 60 s and
    // not for the time left at the save. The second absence of 120 s outlasts it, and nothing is
    // announced.
    Restart(bonus - 60);
    EXPECT_NEAR(announcements.due.at("earningbonus_0").second, 60, 0.01);

    announcements.due.clear();
    Restart(120);
    EXPECT_THAT(announcements.due, IsEmpty());
}

TEST_F(SaveTest, TheNextTrendIsAnnouncedThoughTheTutorialIsRestoredAfterTheStores) {
    struct RestoredTutorial : FakeTutorial {
        // The lesson counts as unlearnt until Deserialize clears it. Stores loaded before that see
        // it as still to learn, so the trend is announced only if this is looked at again after
        // the tutorial is back.
        RestoredTutorial() { toLearn = {Lesson::Trends}; }
        void Deserialize(const std::string&) override { toLearn.clear(); }
    };
    Provide<IOnboarding, RestoredTutorial>();
    Settings().SetString("onboarding", "[]");
    Restart();
    EXPECT_TRUE(announcements.due.contains("Trends_0"));
}

TEST_F(SaveTest, ACustomerSavedAtTheDoorGoesShopping) {
    Admit();
    Restart();
    // The restart builds new customers, so the admitted one has to be fetched again, from the end
    // of the container.
    RunUntil(customers->CustomersContainer()->Children().back()->Get<Customer>(), Customer::State::Leaving);
}

TEST_F(SaveTest, NothingIsSavedBeforeTheLoad) {
    business->Save();
    std::string real = Settings().GetString("save");
    // Nothing loads until a frame runs, so both going to the background and the direct Save meet a
    // business that is still empty and must leave the stored text alone.
    Rebuild();
    Leave(kHour);
    business->Save();
    EXPECT_TRUE(Settings().GetString("save") == real);
    Step();
    // The first frame loads the 5000 and adds the earnings of the hour away, which have to exceed
    // 1000.
    EXPECT_GT(store->Money(), 6000);
}

TEST_F(SaveTest, WhilePlayingItSavesWithTheTutorialEveryTwentyFiveSecondsOfFramesEvenWithTheClockStopped) {
    struct Tutorial : FakeTutorial {
        std::optional<std::string> Serialize() const override { return R"(["learnt"])"; }
    };
    Provide<IOnboarding, Tutorial>();
    // With the scale at 0 the game's clock stands still, so only the seconds of the frames can
    // bring the next save on.
    Time::SetScale(0);
    business->SetGems(7);
    // Stops 0.3 s short of the save, allowing for what has already passed since the last one. The
    // 0.5 s further down then cover those 0.3 s and the later frame in which the text is stored.
    Play(Business::kSecondsBetweenSaves - business->SecondsSinceSave() - 0.3);
    EXPECT_NE(Stored().at("gems"), 7);
    Play(0.5);
    EXPECT_EQ(Stored().at("gems"), 7);
    EXPECT_EQ(Settings().GetString("onboarding"), R"(["learnt"])");

    // Going to the background saves too, and the half minute starts again from there.
    business->SetGems(8);
    // Stores 8 gems and restarts the count. The 9 set afterwards must still be missing 0.3 s
    // before a full interval is over.
    Leave(kHour);
    business->SetGems(9);
    Play(Business::kSecondsBetweenSaves - 0.3);
    EXPECT_EQ(Stored().at("gems"), 8);
}

TEST_F(SaveTest, AfterAKillTheWelcomeBackCountsOnlyTheTimeAway) {
    auto& hud = Provide<IHud, FakeWelcome>();
    PlayUntilASaveBegins();
    Leave(600);
    EXPECT_EQ(hud.away, 600);

    PlayUntilASaveBegins();
    // Read in the frame in which the save begins, because the save holds the state of that moment
    // although it is stored a frame later.
    double money = business->GetMoney(store->Currency());
    Play(10);
    // No save comes before this, so the 10 s just played are lost as in a kill. They count as time
    // away: 3600 + 10 s since the save began.
    Rebuild();
    clock->Advance(kHour);
    business->Load();
    EXPECT_NEAR(hud.away, kHour + 10, 0.2);
    EXPECT_NEAR(hud.earned, business->GetMoney(store->Currency()) - money, 1e-6);
    EXPECT_GT(hud.earned, 0);
}

TEST_F(SaveTest, AGameWhoseLoadFailedNeverSavesOverTheStoredOne) {
    struct BrokenTutorial : FakeTutorial {
        void Deserialize(const std::string&) override { throw std::runtime_error("the lessons are unreadable"); }
    };
    business->Save();
    std::string real = Settings().GetString("save");
    Provide<IOnboarding, BrokenTutorial>();
    Settings().SetString("onboarding", "[]");
    Rebuild();
    // Long enough for two saves by the timer, and leaving would bring a third; none may replace
    // the stored text once the load has thrown.
    Play(2 * Business::kSecondsBetweenSaves);
    Leave(60);
    EXPECT_TRUE(Settings().GetString("save") == real);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("the lessons are unreadable")));
}

// The game's clock keeps its place, so that no date kept on it lies ahead, and a visit that cannot be used is taken as
// one at the moment of the save: the welcome back then counts only what the time away earned.
TEST_F(SaveTest, AMendedSaveKeepsItsClockAndAWelcomeBackOfTheTimeAwayOnly) {
    // Takes the game's clock well away from its beginning, so that one which lost its place would
    // miss the tolerance of 1 s below.
    Play(120);
    world.GoToBackground();
    const DateTime then = business->Now();
    const Json sound = Stored();
    for (const char* at : {"/lifetime", "/creationDate", "/lastVisits/willow-green", "/lastVisits/willow-green/date"}) {
        SCOPED_TRACE(at);
        StartFrom(sound.patch({{{"op", "replace"}, {"path", at}, {"value", "soon"}}}).dump());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(std::string(at) + " cannot")));
        EXPECT_NEAR(SecondsBetween(then, business->Now()), 0, 1);
        // Hardly any time has passed since the save, so nearly nothing was earned. Counting the
        // money already held as earned would go far over this hundredth.
        EXPECT_LT(business->OnVisit(store->Location()).earned, 0.01 * business->GetMoney(store->Currency()));
    }
}

TEST_F(SaveTest, MissingRecordsCountAsNew) {
    business->Stores()[1]->Unlock();
    Json save = Saved();
    // Cuts the lists short: later stores and the third till have no record and start as new, which
    // leaves two tills open. The second store loses whole parts and must still earn.
    save["stores"] = {save["stores"][0], save["stores"][1]};
    save["stores"][0]["tills"] = {save["stores"][0]["tills"][0], save["stores"][0]["tills"][1]};
    for (const char* part : {"tills", "items", "manager", "trends"}) save["stores"][1].erase(part);
    save["boosts"]["permanent"] = {"boost-that-was-withdrawn"};
    StartFrom(save.dump());
    EXPECT_EQ(store->UnlockedTills().size(), 2u);
    Play(60);
    EXPECT_GT(business->Stores()[1]->StoreMoney(), 0);
}

// A member that the game cannot use goes back to its default, and the rest of the save stays; only a text that is no
// save at all starts a new game. Either way the whole text is kept aside first, with one line.
TEST_F(SaveTest, ADamagedMemberIsMendedAndTheSaveKeptAsideBeforeAnyOfItIsApplied) {
    struct Damage {
        // A JSON pointer to the damaged place, also used to name the case in a failure. An empty
        // one replaces the whole document, and a final "-" appends to a list.
        const char* at;
        Json value;
        const char* line;
        // Within a list, an element is put in its place rather than added.
        const char* op = "add";
    };
    const Json sound = Saved();
    const char* tooMuch = "more than the game has room for";
    // The store lists go from 0 to 7, so 8 is the first index without room. The appended customer
    // is reported as number 3 because the sound save already holds three.
    const Damage damages[] = {
        {"", "not a save", "The save cannot be used"},
        {"/boosts", "lots", "/boosts cannot"},
        {"/boosts/inactive", 5, "/boosts/inactive cannot"},
        {"/stores/1/money", -5, "/stores/1/money cannot"},
        {"/stores/7/money", "plenty", "/stores/7/money cannot"},
        {"/stores/7/tills/7/level", -1, "/stores/7/tills/7/level cannot"},
        {"/stores/0/manager/initialState", 9, "/stores/0/manager/initialState cannot"},
        {"/stores/0/customers/customers/-", {{"initialState", 3}}, "/customers/customers/3 cannot"},
        {"/stores/0/tills/0/timers/sale/current", -1, "/stores/0/tills/0/timers/sale cannot"},
        {"/stores/1", 7, "/stores/1 cannot", "replace"},
        {"/stores/0/tills/7", "none", "/stores/0/tills/7 cannot", "replace"},
        {"/timeMultiplier", 0, "/timeMultiplier cannot"},
        {"/lifetime", 1e300, "/lifetime cannot"},
        {"/currentStore", 8, tooMuch},
        {"/stores/-", sound["stores"][0], tooMuch},
        {"/stores/0/items/-", sound["stores"][0]["items"][0], tooMuch},
        {"/stores/0/level", 3, "/stores/0/level cannot"},
        {"/stores/0/tills/0/item", 8, tooMuch},
        {"/stores/0/manager/currentTill", 8, tooMuch},
        {"/stores/0/customers/customers/-", {{"item", 8}}, tooMuch}};
    for (int copy = 0; const auto& [at, value, line, op] : damages) {
        SCOPED_TRACE(at);
        std::string text = sound.patch({{{"op", op}, {"path", at}, {"value", value}}}).dump();
        // Each case damages the text differently and so gets the next number, while the second
        // start from the same text has to name the same key again.
        std::string key = "save_kept_" + std::to_string(++copy);
        // A second start from the same text makes no second copy.
        for (int start = 0; start < 2; ++start) {
            StartFrom(text);
            EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(line), HasSubstr(key))));
        }
        EXPECT_TRUE(Settings().GetString(key) == text);
        // Only the first case leaves no save to mend: it starts a new game with one open till,
        // where the others keep the money and all three tills.
        bool usable = std::string_view(at) != "";
        EXPECT_EQ(store->Money() >= 5000, usable);
        EXPECT_EQ(store->UnlockedTills().size(), usable ? 3u : 1u);
        // The mended business must also be able to run; an error logged here would turn up in the
        // list of the next case.
        Play(20);
    }
}

// A value out of the game's own range, or a null where a value belongs, goes back to its default with its one line;
// a member that an older save does not have takes its default in silence.
TEST_F(SaveTest, AValueOutOfTheGamesRangeOrOfTheWrongTypeGoesBackToItsDefault) {
    const auto boost = BuiltIn<BoostDataObject>("boost-revenue-x2-1h");
    const Json sound = Saved();
    // A finite number, so it passes as JSON and as a double, but a timer of this length would
    // practically never end.
    const Json endless = {{"duration", 1e308}, {"current", 0}, {"action", ""}};
    const Json endlessUpgrade = {{"duration", 1e308}, {"current", 0}, {"action", "upgrade"}};
    // Sound in itself. It becomes a fault only together with the upgradeLevels of 99 below, or
    // when a till is given a hundred thousand of them.
    const Json research = {{"duration", 5}, {"current", 0}, {"action", "upgrade"}};
    auto levels = [](const char* at) { return Json{{"op", "replace"}, {"path", at}, {"value", 99}}; };
    Json crowded = sound["stores"][0]["tills"][0]["timers"];
    for (int i = 0; i < 100'000; ++i) crowded[fmt::format("t{}", i)] = research;
    // Tills and managers are upgraded at once, items in time.
    auto cutToItsCurve = [](const BusinessEntityBase& entity) {
        // Such a timer is not dropped but shortened to what the upgrade takes by the entity's own
        // curve, or to 0 where that gives no time.
        return entity.UpgradeTimer().TimeLeft() == std::max(0.0, entity.UpgradeTime());
    };
    struct Damage {
        const char* at;
        Json value;
        // Asked after the start. It goes through the fixture's members, so it sees the business
        // rebuilt from the damaged save and not the one that made it.
        std::function<bool()> mended;
        const char* op = "replace";
        // Any other change that the damage needs.
        Json also = Json::array();
    };
    const Damage damages[] = {
        {"/stores/0/items/0/level", 99, [&] { return ItemAt(0)->Level() == 0; }},
        {"/stores/0/tills/1/level", std::numeric_limits<int>::max(), [&] { return TillAt(1)->Level() == 0; }},
        {"/stores/0/level", 99, [&] { return store->Level() == 0; }},
        {"/boosts/timers/boost-revenue-x2-1h", endless, [&] { return business->boosts->GetTimeLeft(boost) == 0; }},
        {"/stores/0/timers/earningbonus", endless, [&] { return store->ActualRewardedVideoBonusMultiplier() == 1; }},
        {"/stores/0/timers/accountant", endless, [&] { return !store->AccountantActive(); }},
        {"/stores/0/customers/timers/marketing", endless, [&] { return customers->MarketingTimer().Finished(); }},
        {"/stores/0/manager/timers/boost", endless, [&] { return manager->BoostTimer().Finished(); }},
        {"/stores/0/items/1/timers/upgrade", endlessUpgrade, [&] { return cutToItsCurve(*ItemAt(1)); }},
        {"/stores/0/tills/2/timers/upgrade", endlessUpgrade, [&] { return cutToItsCurve(*TillAt(2)); }},
        {"/stores/0/manager/timers/upgrade", endlessUpgrade, [&] { return cutToItsCurve(*manager); }},
        {"/stores/0/items/0/timers/upgrade", research, [&] { return !ItemAt(0)->IsUpgrading(); }, "replace",
         Json::array({levels("/stores/0/items/0/upgradeLevels")})},
        {"/stores/0/timers/upgrade", research, [&] { return !store->IsUpgrading(); }, "replace",
         Json::array({levels("/stores/0/upgradeLevels")})},
        {"/stores/0/tills/0/timers", crowded, [&] { return TillAt(0)->GetTimer("t0") == nullptr; }},
        {"/stores/0/unlocked", false, [&] { return store->Unlocked() && store->UnlockedTills().size() == 3; }},
        {"/stores/0/items/1", nullptr, [&] { return !ItemAt(1)->Unlocked() && store->Unlocked(); }},
        {"/stores/0/customers/customers", nullptr, [&] { return store->Money() >= 5000; }},
        {"/stores", nullptr, [&] { return store->Money() < 5000; }},
        {"/stores/0/tills/0/customers", nullptr, [&] { return TillAt(0)->Unlocked(); }, "remove"},
    };
    for (int copy = 0; const auto& [at, value, mended, op, also] : damages) {
        SCOPED_TRACE(at);
        Json patch = also;
        patch.push_back({{"op", op}, {"path", at}, {"value", value}});
        std::string text = sound.patch(patch).dump();
        StartFrom(text);
        EXPECT_TRUE(mended());
        // A member that is merely absent is no fault: there is no line and no copy, so the number
        // of the next copy must not move on either.
        if (std::string_view(op) == "remove") {
            EXPECT_THAT(log.TakeErrors(), IsEmpty());
            continue;
        }
        std::string key = "save_kept_" + std::to_string(++copy);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(std::string(at) + " cannot"), HasSubstr(key))));
        EXPECT_TRUE(Settings().GetString(key) == text);
    }
}

// However many elements of a list are damaged, the text is kept aside once, and one line says how many there were.
TEST_F(SaveTest, ManyFaultsInOneListMakeOneLineAndOneCopy) {
    Json save = Saved();
    Json& list = save["stores"][0]["customers"]["customers"];
    // Adds 20,000 faults of two kinds. The line names the first and counts the other 19,999, and
    // no second copy may appear.
    for (int i = 0; i < 10'000; ++i) {
        list.push_back({{"initialState", 3}});
        list.push_back("nobody");
    }
    StartFrom(save.dump());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("/stores/0/customers/customers/"),
                                                    HasSubstr("and 19999 more"), HasSubstr("save_kept_1"))));
    EXPECT_TRUE(Settings().Has("save_kept_1") && !Settings().Has("save_kept_2"));
    EXPECT_GE(store->Money(), 5000);
}

// Without a visit to measure against, the welcome back counts what the time away earned, and nothing of what the stores
// held at the save; nor is a money that had to be mended counted as earned.
TEST_F(SaveTest, AStoreWithoutAUsableVisitIsWelcomedBackForTheTimeAwayOnly) {
    auto& hud = Provide<IHud, FakeWelcome>();
    Play(60);
    world.GoToBackground();
    const Json sound = Stored();
    const Json noMoney = {{"op", "replace"}, {"path", "/stores/0/money"}, {"value", -1e300}};
    const Json badVisit = {{"op", "replace"}, {"path", "/lastVisits/willow-green"}, {"value", "soon"}};
    const Json damages[] = {
        {{{"op", "remove"}, {"path", "/lastVisits"}}},
        {{{"op", "replace"}, {"path", "/lastVisits"}, {"value", Json::object()}}},
        {{{"op", "replace"}, {"path", "/lastVisits"}, {"value", 5}}},
        {noMoney, badVisit},
    };
    for (const Json& damage : damages) {
        SCOPED_TRACE(damage.dump());
        Json save = sound.patch(damage);
        double held = 0;
        for (size_t i = 0; i < business->Stores().size(); ++i) {
            // Adds up what the save holds for the location the welcome is about. The damaged
            // -1e300 counts as 0, since that is what mending makes of it.
            if (business->Stores()[i]->Location() == store->Location())
                held += std::max(0.0, save["stores"][i]["money"].get<double>());
        }
        Settings().SetString("save", save.dump());
        // Cleared for each case, so that a start without a welcome cannot pass on the numbers of
        // the one before.
        hud.earned = hud.away = 0;
        Rebuild();
        clock->Advance(kHour);
        business->Load();
        // The damaged visits and money are reported here; the lines are dropped, as this test is
        // about the amounts only.
        log.TakeErrors();
        // The clock moves on an hour for each case.
        EXPECT_TRUE(hud.away >= kHour && hud.away < 5 * kHour) << hud.away;
        // The welcome must account for exactly the growth since the save: the money there is now
        // less what was held then.
        EXPECT_NEAR(hud.earned, business->GetMoney(store->Currency()) - held, 1e-6);
        EXPECT_GT(hud.earned, 0);
    }
}

}  // namespace
}  // namespace vestiq
