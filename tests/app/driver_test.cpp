/*
 * Plays the game through its driver's text commands and checks the JSON answers, the pictures and
 * the files it leaves behind. A test may first put a save in place with StoreGame, then starts a
 * driver and moves the game on with commands such as "run". Save, Lifetime and Texts each ask the
 * running driver anew, while StoredSave and Stored look at what has been stored, so comparing the
 * two shows what a stop would keep.
 */
#include <csignal>

#include "app/program.h"

namespace vestiq {
namespace {

using testing::HasSubstr;
using testing::Not;

using DriverTest = ProgramTest;

Json Save(Program& driver) { return driver.Ask("state").at("save"); }
double Lifetime(Program& driver) { return Save(driver).at("lifetime"); }
std::string Texts(Program& driver) { return driver.Ask("see").at("texts").dump(); }
// Counts the completed steps, so that progress can be compared as a plain number.
long Learnt(const Json& onboarding) {
    return std::ranges::count_if(onboarding, [](const Json& step) { return step.at("Complete") == true; });
}

TEST_F(DriverTest, TheClockMovesOnlyAsItIsTold) {
    Program driver = Drive({"--clock", "2030-01-01T09:00:00Z"});
    driver.Ask("run 0.5");
    // Later figures are differences from here, so what the first half second adds does not matter.
    double start = Lifetime(driver);
    driver.Ask("run 1");
    EXPECT_NEAR(Lifetime(driver) - start, 1, 1e-3);
    EXPECT_GE(driver.Ask("wait 0.2").at("ms"), 199);
    // The wait counts as game time too: 1 + 0.2 = 1.2 seconds.
    EXPECT_NEAR(Lifetime(driver) - start, 1.2, 1e-3);
    EXPECT_EQ(Save(driver).at("creationDate"), "2030-01-01T09:00:00Z");
    // Nothing has been stored up to here; going to the background is what writes the save.
    EXPECT_TRUE(StoredSave().is_null());

    driver.Ask("background");
    EXPECT_EQ(StoredSave(), Save(driver));
    for (const char* command : {"away 700", "away -100", "foreground"}) driver.Ask(command);
    // Away for 700 seconds and then for -100 comes to 600, and 1.2 + 600 = 601.2.
    EXPECT_NEAR(Lifetime(driver) - start, 601.2, 1e-3);

    Json bench = driver.Ask("bench 3");
    // Three frames add 3 / 60 = 0.05 seconds.
    EXPECT_NEAR(Lifetime(driver) - start, 601.25, 1e-3);
    for (const char* times : {"update_ms", "draw_ms"}) EXPECT_GE(bench.at(times).at("p99"), bench[times].at("median"));
    EXPECT_GT(bench.at("rss_mb"), 0);
}

TEST_F(DriverTest, FingersReachWhatIsSeen) {
    StoreGame();
    Program driver = Drive();
    driver.Ask("run 1.5");
    std::string settings = driver.Where("top/settings");
    // A finger that goes down on the button but lifts elsewhere must not press it. The second
    // round leaves out the move, and the settings open.
    for (const std::string& command : Words{"down 3 " + settings, "move 3 180 300", "up 3", "run 0.5"})
        driver.Ask(command);
    EXPECT_THAT(Texts(driver), Not(HasSubstr("Music")));
    for (const std::string& command : Words{"down 3 " + settings, "up 3", "run 0.5"}) driver.Ask(command);
    EXPECT_THAT(Texts(driver), HasSubstr("Music"));

    driver.Ask("tap " + driver.Where("close"));
    driver.Ask("run 0.5");
    EXPECT_THAT(Texts(driver), Not(HasSubstr("Music")));
}

TEST_F(DriverTest, TheSameSeedClockAndCommandsGiveTheSameGame) {
    auto play = [&](const char* seed) {
        // Both dates equal the driver's clock, so each play starts from the same save with no time
        // away to make up.
        StoreGame([](Json& save) { save["creationDate"] = save["saveTimestamp"] = "2030-01-01T09:00:00Z"; });
        Program driver = Drive({"--seed", seed, "--clock", "2030-01-01T09:00:00Z"});
        driver.Ask("run 8");
        // Asking for the state must not itself change the game.
        EXPECT_EQ(Save(driver), Save(driver));
        return std::pair(Save(driver), driver.Picture());
    };
    auto [save, picture] = play("7");
    auto [saveAgain, pictureAgain] = play("7");
    // Equal documents give an empty diff; on a failure the message shows just the entries that
    // differ.
    EXPECT_EQ(Json::diff(save, saveAgain), Json::array());
    EXPECT_EQ(picture.size, Size(360, 640));
    EXPECT_TRUE(picture.pixels == pictureAgain.pixels);

    auto [otherSave, otherPicture] = play("8");
    EXPECT_NE(save, otherSave);
    EXPECT_FALSE(picture.pixels == otherPicture.pixels);
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndTheEndOfInputSaves) {
    double lifetime = 0;
    {
        Program driver = Drive();
        // An unknown word, a missing number, a negative time, half a point, a count of zero and a
        // path that cannot be written. They are written directly, since a refusal is the answer
        // wanted here.
        for (const char* command : {"dance", "run", "run -1", "tap 1", "bench 0", "shot /proc/self/picture.png"}) {
            driver.process.WriteLine(command);
            Json answer = Json::parse(driver.process.ReadLine());
            EXPECT_TRUE(answer.at("ok") == false && answer.contains("error")) << command;
        }
        driver.Ask("run 0.5");
        lifetime = Lifetime(driver);
        // The driver has nothing more to say and ends with status 0.
        EXPECT_EQ(driver.process.ReadToEnd(), "");
        EXPECT_EQ(driver.process.Wait(), 0) << driver.Log();
    }
    Json stored = StoredSave();
    EXPECT_EQ(stored.at("lifetime"), lifetime);

    Program restarted = Drive();
    // No "run" has been given yet, so the loaded save must still match the stored one exactly.
    EXPECT_EQ(Save(restarted), stored) << "before the first frame";
}

// Two minutes of a new game, from its first lessons, and then a kill, which gives it no time to save.
TEST_F(DriverTest, AKilledGameLosesNoMoreThanItsLastHalfMinute) {
    Json before;
    {
        Program driver = Drive({"--clock", "2030-01-01T09:00:00Z"});
        driver.Ask("run 1");
        for (const char* target : {"continue", "greengrocer", "entrance", "entrance", "entrance", "entrance"}) {
            driver.Ask("tap " + driver.Where(target));
            driver.Ask("run 2");
        }
        // So far 1 + 6 * 2 + 77 = 90 seconds have been played. The state is noted here, and the
        // kill comes 30 seconds later, at 120.
        driver.Ask("run 77");
        before = driver.Ask("state");
        ASSERT_GE(Learnt(before.at("onboarding")), 2);
        driver.Ask("run 30");
        kill(driver.process.Id(), SIGKILL);
        // A death by signal is reported as 128 plus the signal's number, here 137.
        EXPECT_EQ(driver.process.Wait(), 128 + SIGKILL);
    }
    Json stored = StoredSave(), learnt = Stored("onboarding");
    // The stored save must be at least as far on as the state at 90 seconds, which bounds the loss
    // to the last 30.
    EXPECT_GE(stored.at("lifetime"), before.at("save").at("lifetime"));
    EXPECT_GE(Learnt(learnt), Learnt(before.at("onboarding")));

    // An hour later it goes on from there.
    Program restarted = Drive({"--clock", "2030-01-01T10:00:00Z"});
    restarted.Ask("run 1");
    Json after = restarted.Ask("state");
    // The first run stopped at about 09:02, so some 3480 seconds lie between it and the new start;
    // 3000 leaves a margin.
    EXPECT_GT(after.at("save").at("lifetime"), stored.at("lifetime").get<double>() + 3000);
    EXPECT_EQ(Learnt(after.at("onboarding")), Learnt(learnt));
}

TEST_F(DriverTest, ErrorLinesComeOnceWithTheNextAnswer) {
    // Text where a number belongs makes the game report an error on loading.
    StoreGame([](Json& save) { save["gems"] = "many"; });
    Program driver = Drive();
    driver.process.WriteLine("run 0.1");
    // The line must come with the first answer, though it arose before any command was given.
    EXPECT_THAT(Json::parse(driver.process.ReadLine()).at("errors").dump(),
                HasSubstr("The save's /gems cannot be used"));
    driver.Ask("run 0.1");
}

}  // namespace
}  // namespace vestiq
