/*
 * Built-in records are patched first from a cached JSON document and then from a downloaded one,
 * and the tests check which values win and what is logged. The fixture loads a recipe and a
 * cookbook; a test writes the cache, calls Start, which applies it, and may then call
 * AwaitDownload to step the world until the component has removed its own object. The service
 * tests add a sandbox server, whose answer has to be set before Start. Records are reached through
 * handles, so a patch is seen by whoever already holds one.
 */
#include "framework/game_data/game_data.h"

#include <thread>

#include "engine/core/application.h"
#include "engine/core/services.h"
#include "framework/game_data/built_in_records.h"
#include "services/configuration/configuration.h"
#include "services/files/files.h"
#include "support/sandbox.h"
#include "support/world_test.h"

namespace vestiq {

// Members serves both reading and exporting. The icon is left out of it, so JSON neither sets nor
// shows the icon.
struct Recipe : GameDataObjectOf<Recipe> {
    struct Oven {
        int heat = 0;
        int minutes = 0;

        void Members(const JsonArchive& json) {
            json.Member("heat", heat);
            json.Member("minutes", minutes);
        }
    };

    double price = 0;
    int portions = 0;
    Oven oven;
    std::string icon;

    void Members(const JsonArchive& json) override {
        json.Member("price", price);
        json.Member("portions", portions);
        json.Member("oven", oven);
    }
    // A patch that fails here is undone as a whole, and the message ends the logged line.
    void Check() const override { Require(portions > 0, "it feeds nobody"); }
};

struct Cookbook : GameDataObjectOf<Cookbook> {
    // JSON names these by id. An id that cannot be found leaves an empty record in its place, so
    // positions in the list are kept.
    std::vector<Record<Recipe>> recipes;

    void Members(const JsonArchive& json) override { json.Member("recipes", recipes); }
};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The cache file begins with this mark, so loading has to skip it before parsing.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

class GameDataTest : public WorldTest {
protected:
    GameDataTest() {
        // The classes have to be known before Load meets their type names. The book names "pie"
        // from the second document, so references may point ahead.
        builtIn.Declare<Recipe, Cookbook>();
        builtIn.Load({R"({"book": {"type": "Vestiq.Cookbook", "name": "Book", "recipes": ["pie"]}})",
                      R"({"pie": {"type": "Vestiq.Recipe", "name": "Pie", "price": 1, "portions": 4,
                                  "oven": {"heat": 180, "minutes": 40}}})"});
        // Set in code because JSON cannot reach it; a test uses it to see what a new record copies
        // from its model.
        builtIn.Get<Recipe>("pie")->icon = "🥧";
        pie = builtIn.Get<Recipe>("pie");
        book = builtIn.Get<Cookbook>("book");
    }

    void Cache(const std::string& text) { Files().Write(GameData::kCache, kByteOrderMark + text); }

    void Start() {
        holder = Object::Create("gamedata");
        // The references are assigned after Add returns, so BuildWhole keeps the component from
        // starting without them. The cache has been applied when this returns, and the tests read
        // patched values without a step.
        world.BuildWhole([&] { holder->Add<GameData>()->references = builtIn.All(); });
    }

    void AwaitDownload() {
        // The sleep gives the transfer real time, and the limit of 20,000 frames lets a stuck
        // download fail after some 20 seconds or more.
        for (int frame = 0; frame < 20'000 && holder; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // A failed assertion leaves just this helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(GameData::Ready() && !holder);
    }

    // Declared ahead of the handles, so it is destroyed after them.
    BuiltInRecords builtIn;
    Record<Recipe> pie;
    Record<Cookbook> book;
    Ref<Object> holder;
};

TEST_F(GameDataTest, WithNoCacheAndNoHostTheBuiltInValuesStand) {
    Start();
    // With nothing to fetch, the component must still become ready and remove its object.
    AwaitDownload();
    EXPECT_EQ(pie->price, 1);
    // Nothing was asked, so nothing failed.
    EXPECT_THAT(log.Take(Log::Level::Info), IsEmpty());
}

TEST_F(GameDataTest, APatchReplacesOnlyTheMembersItNamesAndEachOfThemWhole) {
    Cache(R"({"pie": {"name": "Tart", "colour": 3, "price": 2, "oven": {"heat": 200}}})");
    Start();
    // The name and the unknown "colour" are ignored, and portions keeps its 4. The oven is
    // replaced as a unit, so the minutes it does not name fall to the default 0 instead of staying
    // at 40.
    EXPECT_EQ(pie->Export(), R"({"id":"pie","type":"Vestiq.Recipe","name":"Pie","price":2.0,"portions":4,)"
                             R"("oven":{"heat":200,"minutes":0}})");
    EXPECT_EQ(book->recipes.front()->price, 2);
    // The handle gives the patched price, 2, while the built-in values stay available beside it.
    EXPECT_EQ(pie.BuiltIn().price, 1);
}

TEST_F(GameDataTest, ADocumentAddsRecordsModelledOnTheFirstOfTheirClass) {
    // The book names "tart" before the entry that defines it. Portions and icon are not given for
    // it, so they come from pie, the first recipe.
    Cache(R"({"book": {"recipes": ["tart", "soup", null]},
              "tart": {"type": "Vestiq.Recipe", "name": "Tart", "price": 7}})");
    Start();
    // The null leaves an empty place without an error, and a single unknown id is logged without
    // the count and the place.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find GameDataObject with id soup"));
    ASSERT_EQ(book->recipes.size(), 3u);
    const Recipe& tart = *book->recipes[0];
    EXPECT_EQ(std::tuple(tart.Id(), tart.Name(), tart.price, tart.portions, tart.icon),
              std::tuple("tart", "Tart", 7.0, 4, "🥧"));
    EXPECT_FALSE(book->recipes[1] || book->recipes[2]);
}

// However long the list, each member that names unknown ids makes one line, with how many there were.
TEST_F(GameDataTest, ALongListOfUnknownIdsMakesOneLine) {
    std::string recipes;
    for (int i = 0; i < 60'000; ++i) recipes += fmt::format("\"soup{}\", \"pie\", ", i);
    // The loop leaves a comma at the end, which JSON allows only before another element, hence the
    // closing "pie". That makes 2 * 60,000 + 1 places.
    Cache(R"({"book": {"recipes": [)" + recipes + R"("pie"]}, "pie": {"price": 3}})");
    Start();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Cannot find GameDataObject with id soup0 and 59999 more, at book/recipes"));
    ASSERT_EQ(book->recipes.size(), 120'001u);
    EXPECT_TRUE(book->recipes[1] == pie && !book->recipes[2] && book->recipes.back()->price == 3);
}

// An entry that names no class the game has is looked at once, however often a long list names it and however large
// it is.
TEST_F(GameDataTest, AnEntryOfAClassTheGameLacksIsLookedAtOnce) {
    std::string junk;
    for (int i = 0; i < 60'000; ++i) junk += fmt::format("\"k{}\": 0, ", i);
    std::string recipes;
    for (int i = 0; i < 60'000; ++i) recipes += "\"stew\", ";
    // The type stands behind 60,000 other members. Going through them again for each of the 60,000
    // mentions would take 3.6 billion visits.
    Cache(R"({"book": {"recipes": [)" + recipes + R"("pie"]}, "stew": {)" + junk +
          R"("type": "Vestiq.Cauldron", "name": "Stew"}})");
    Start();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Cannot find GameDataObject with id stew and 59999 more, at book/recipes"));
    ASSERT_EQ(book->recipes.size(), 60'001u);
    EXPECT_TRUE(!book->recipes[0] && book->recipes.back() == pie);
}

TEST_F(GameDataTest, AFaultyEntryKeepsWhatCameBeforeTheFaultAndStopsNoOther) {
    // Members are applied in the order of the document: portions 6 is kept, the oven fails and
    // stays at 180, and the price after it is not reached. In the order of Recipe::Members the
    // price would have come first.
    Cache(R"({"book": {"recipes": ["tart"]}, "tart": {"name": "Tart"},
              "pie": {"portions": 6, "oven": {"heat": "high"}, "price": 9}})");
    Start();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Error patching game data: Book (Cookbook)", "tart is new and has no type", "at book",
                            "Error patching game data: Pie (Recipe)", "expected a number", "at pie/oven/heat"));
    EXPECT_THAT(book->recipes, ElementsAre(pie));
    EXPECT_EQ(std::tuple(pie->portions, pie->oven.heat, pie->price), std::tuple(6, 180, 1.0));
}

TEST_F(GameDataTest, ValuesThatFailTheirCheckAreRefusedWhole) {
    Cache(R"({"pie": {"price": 9, "portions": 0}})");
    Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Refused game data for Pie (Recipe): it feeds nobody"));
    // A price of 9 would be fine alone, but it goes back to 1 with the refused portions. A member
    // that cannot be read, by contrast, leaves the earlier ones applied.
    EXPECT_EQ(std::tuple(pie->price, pie->portions), std::tuple(1.0, 4));
}

TEST_F(GameDataTest, ACacheThatIsNoObjectPatchesNothing) {
    Start();
    // The bare null is valid JSON but no object. The long run of brackets nests 99,999 deep, which
    // a parser that recurses without a limit would pay for with its stack.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("{\"pie\":"), std::string(99'999, '[')}) {
        Cache(text);
        GameData::LoadCache();
        EXPECT_THAT(log.TakeErrors(), Contains("Error getting game data from cache"));
    }
    EXPECT_EQ(pie->price, 1);
}

class GameDataServiceTest : public GameDataTest {
protected:
    GameDataServiceTest() {
        sandbox.Attach();
        Cache(kCached);
    }

    void Answer(const Sandbox::Json& how) { sandbox.Override("/Prod/gamedata", how); }

    // For answers that must be turned down: the price stays at the cached 2, not the built-in 1 or
    // the offered 3, and the file keeps its exact text.
    void ExpectTheCacheToStand() {
        Start();
        AwaitDownload();
        EXPECT_EQ(pie->price, 2);
        EXPECT_EQ(Files().Read(GameData::kCache), kByteOrderMark + kCached);
    }

    const std::string kCached = R"({"pie": {"price": 2, "portions": 5}})";
    // The extra spaces show whether the cache stores the text as it was received or writes it out
    // anew.
    const std::string kCurrent = R"({"pie":   {"price": 3}})";
    Sandbox sandbox{{"gamedata"}};
};

TEST_F(GameDataServiceTest, TheDownloadPatchesOverTheCacheAndTakesItsPlace) {
    GetApplication().version = "1.2";
    GetApplication().isDebugBuild = false;
    Answer({{"body", kCurrent}});
    Start();
    // The answer is not applied before the world is stepped, so this still sees the cached price.
    EXPECT_EQ(pie->price, 2);
    AwaitDownload();
    // One value from each layer: the price from the download, portions from the cache and the heat
    // from the built-in record.
    EXPECT_EQ(std::tuple(pie->price, pie->portions, pie->oven.heat), std::tuple(3.0, 5, 180));
    EXPECT_EQ(Files().Read(GameData::kCache), kByteOrderMark + kCurrent);
    EXPECT_EQ(sandbox.Requests("/Prod")[0]["url"], "/Prod/gamedata?game=vestiq&version=1.2/release");
}

TEST_F(GameDataServiceTest, AnUntrustedServerIsNotHeard) {
    // The body is good, so only the host can be the reason for refusing it.
    Answer({{"body", kCurrent}});
    GetConfiguration().gameDataHost = sandbox.UntrustedHost();
    ExpectTheCacheToStand();
    EXPECT_THAT(log.Take(Log::Level::Info), Contains("Unable to download game data"));
}

TEST_F(GameDataServiceTest, AnErrorStatusIsNotApplied) {
    // The body would parse, so the status alone must keep it out.
    Answer({{"status", 500}, {"body", kCurrent}});
    ExpectTheCacheToStand();
    EXPECT_THAT(log.Take(Log::Level::Info), Contains("Unable to download game data"));
}

TEST_F(GameDataServiceTest, GarbageDoesNotReplaceAGoodCache) {
    Answer({{"body", "<html>Sign in to this network</html>"}});
    ExpectTheCacheToStand();
    // Here the download itself succeeds and the parser fails, so these are errors and not the
    // plain notice of a failed download.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error getting game data", HasSubstr("parse error"), "at the download"));
}

TEST_F(GameDataServiceTest, AnAnswerThatCannotBeCachedIsNotApplied) {
    struct FullDisk : MemoryFiles {
        void Write(const std::string&, const std::string&) override { throw std::runtime_error("the disk is full"); }
    };
    // The new store replaces the one holding the cache, so the price starts from the built-in 1.
    Services::Provide<IFiles>(std::make_shared<FullDisk>());
    Answer({{"body", kCurrent}});
    Start();
    AwaitDownload();
    // Not 3 either: the answer has to be saved before it may be applied.
    EXPECT_EQ(pie->price, 1);
    EXPECT_THAT(log.TakeErrors(), Contains("the disk is full"));
}

}  // namespace
}  // namespace vestiq
