#include "app/desktop.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <sstream>
#include <thread>

#include "support/session_bus.h"

namespace vestiq {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kLoaded[] = "load time";
constexpr char kResearchDone[] = "are now at level 2!";

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the game has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

class DesktopTest : public ProgramTest {
protected:
    // The game in a small window, on a machine with no sound device.
    Program Play() const {
        return {home,
                {desktop.Variable(), "SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/dev/null", VESTIQ_GAME, "--size",
                 "240x320"}};
    }

    static void End(Program& game, int signal = SIGTERM) {
        kill(game.process.Id(), signal);
        EXPECT_EQ(game.process.Wait(), 0) << game.Log();
        EXPECT_THAT(game.Log(), Not(HasSubstr(" error ")));
    }

    Desktop desktop;
};

TEST_F(DesktopTest, AResizedWindowTakesAClickAndATurnOfTheWheel) {
    StoreGame();
    // The driver plays it first, to learn what the window should show.
    std::string tab;
    Bitmap store, list;
    {
        Program driver = Drive();
        driver.Ask("run 1.5");
        tab = driver.Where("tabs/upgrades");
        store = driver.Picture();
        driver.Ask("tap " + tab);
        driver.Ask("run 1");
        list = driver.Picture();
    }
    Size onTab, inList{60, 280}, rows{80, 120};
    std::istringstream(tab) >> onTab.x >> onTab.y;

    Program game = Play();
    game.WaitForLog(kLoaded);
    EXPECT_THAT(game.Log(), HasSubstr("no sound device"));
    desktop.OnWindow("windowmove %1 0 0 windowsize %1 360 640");
    WaitUntil([&] { return desktop.Shows(store, onTab - 12, Size(24)); }, "the store at the new size");
    desktop.Run("xdotool mousemove " + tab + " click 1");
    WaitUntil([&] { return desktop.Shows(list, inList, rows); }, "the list of upgrades");
    desktop.Run("xdotool mousemove 180 320 click 5");
    WaitUntil([&] { return !desktop.Shows(list, inList, rows); }, "the list to scroll down");
    desktop.Run("xdotool click --repeat 2 4");
    WaitUntil([&] { return desktop.Shows(list, inList, rows); }, "the list to scroll back");
    End(game);
}

TEST_F(DesktopTest, OutOfSightTheGameSavesAndRestsAndThenMakesUpTheTime) {
    StoreGame();
    Program game = Play();
    game.WaitForLog(kLoaded);
    desktop.OnWindow("windowunmap --sync");
    WaitUntil([&] { return StoredSave().at("lifetime") > 0; }, "the save");
    double lifetime = StoredSave().at("lifetime");

    // A busy machine can only make the figure smaller.
    double before = ProcessorSeconds(game.process.Id());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(ProcessorSeconds(game.process.Id()) - before, 0.1);

    desktop.OnWindow("windowmap --sync");
    WaitUntil([&] { return ProcessorSeconds(game.process.Id()) > before + 0.3; }, "frames to be drawn again");
    End(game);
    EXPECT_GT(StoredSave().at("lifetime"), lifetime + 1);
}

TEST_F(DesktopTest, EachSignalToEndSavesFirst) {
    StoreGame();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Json before = StoredSave().at("lifetime");
        Program game = Play();
        game.WaitForLog(kLoaded);
        End(game, signal);
        EXPECT_GT(StoredSave().at("lifetime"), before) << strsignal(signal);
    }
}

// Destroyed, in sight or out of it, cut off by the server, or left with no server at all: each time the game saves,
// says so in one line, ends as if it had been closed, and leaves the data folder to the next start.
TEST_F(DesktopTest, AWindowOrDisplayLostFromOutsideSavesFirst) {
    struct Loss {
        const char* command;  // Or the server's end.
        const char* line;
        bool outOfSight = false;
    };
    constexpr char kClosed[] = "the window was closed from outside; the game saves and ends";
    constexpr char kGone[] = "the display has gone away; the game saves and ends";
    const Loss losses[] = {
        {"windowclose %1", kClosed}, {"windowclose %1", kClosed, true}, {"windowkill %1", kGone}, {nullptr, kGone}};
    StoreGame();
    for (const auto& [command, line, outOfSight] : losses) {
        SCOPED_TRACE(command ? command : "the server's end");
        SCOPED_TRACE(outOfSight ? "out of sight" : "in sight");
        double lifetime = StoredSave().at("lifetime");
        Program game = Play();
        game.WaitForLog(kLoaded);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (outOfSight) {
            Json saved = StoredSave().at("saveTimestamp");
            desktop.OnWindow("windowunmap --sync");
            WaitUntil([&] { return StoredSave().at("saveTimestamp") != saved; }, "the save out of sight");
            // A window manager marks a minimised window so, and the word may still be on its way as the window goes.
            kill(game.process.Id(), SIGSTOP);
            desktop.Run(
                "xprop -id $(xdotool search --name '^Vestiq$') -f _NET_WM_STATE 32a "
                "-set _NET_WM_STATE _NET_WM_STATE_HIDDEN");
        }
        command ? desktop.OnWindow(command) : desktop.End();
        if (outOfSight) kill(game.process.Id(), SIGCONT);
        WaitUntil([&] { return game.process.HasEnded(); }, "the game to end");
        EXPECT_EQ(game.process.Wait(), 0) << game.Log();
        std::string log = game.Log();
        EXPECT_THAT(log, HasSubstr(line));
        EXPECT_EQ(log.find("saves and ends"), log.rfind("saves and ends"));
        for (const char* fault : {" error ", "X Error", "refused"}) EXPECT_THAT(log, Not(HasSubstr(fault)));
        EXPECT_GT(StoredSave().at("lifetime"), lifetime);
    }
}

class NotificationTest : public DesktopTest {
protected:
    NotificationTest() { desktop.Run("gdbus wait --session org.freedesktop.Notifications"); }

    // The save's date lies ahead, so that however long the game takes to start, the research has its whole time left.
    void StoreResearch(double seconds) const {
        std::filesystem::remove_all(data);
        StoreGame([&](Json& save) {
            save["saveTimestamp"] = "2999-01-01T00:00:00Z";
            save["stores"][0]["items"][0]["timers"]["upgrade"] = {{"duration", seconds}, {"action", "upgrade"}};
        });
    }

    int Displayed() const {
        return std::stoi(desktop.Run("dunstctl count displayed")) + std::stoi(desktop.Run("dunstctl count waiting"));
    }
    std::string History() const { return desktop.Run("dunstctl close-all && dunstctl history"); }

    SessionBus bus{SessionBus::Keyring::None};
    Program daemon{home, {desktop.Variable(), "dunst", "-config", "/dev/null"}};
};

TEST_F(NotificationTest, AResearchThatEndsOutOfSightIsAnnouncedAndComingBackTakesThatAway) {
    // A slow machine may not get the window out of sight in time; it is given a longer research.
    for (double seconds = 2;; seconds *= 2) {
        ASSERT_LT(seconds, 100);
        StoreResearch(seconds);
        Program game = Play();
        game.WaitForLog(kLoaded);
        desktop.OnWindow("windowunmap --sync");
        WaitUntil([&] { return !StoredSave().at("saveTimestamp").get<std::string>().starts_with("2999"); }, "the save");
        if (StoredSave().at("lifetime") > seconds / 2) continue;

        WaitUntil([&] { return Displayed() > 0; }, "the notification");
        desktop.OnWindow("windowmap --sync");
        WaitUntil([&] { return Displayed() == 0; }, "the notification to go");
        return End(game);
    }
}

TEST_F(NotificationTest, OnlyAnEndThatComesInTheBackgroundIsAnnounced) {
    auto play = [&](const Words& commands) {
        StoreResearch(4);
        Program driver = Drive({"--clock", "2030-01-01T09:00:00Z"});
        for (const std::string& command : commands) driver.Ask(command);
        return History();
    };
    EXPECT_THAT(play({"run 0.1", "background", "away 3", "foreground", "run 2", "background", "away 5"}),
                Not(HasSubstr(kResearchDone)));
    EXPECT_THAT(play({"run 0.1", "background", "away 5"}), HasSubstr(kResearchDone));
}

}  // namespace
}  // namespace vestiq
