#include <chrono>
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "scenarios/endurance/effort.h"
#include "scenarios/scenario.h"
#include "services/settings/sqlite_settings.h"

namespace vestiq {
namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

// Each game runs in a child process, so that it can really be killed. The name makes it run before any test with
// threads.
class SuddenDeathTest : public Scenario {
protected:
    // Saves once in the first lesson, finishes it, and is killed so long after it began to save again.
    // Returns how long that second save was under way.
    microseconds PlayAndKill(std::optional<microseconds> after) {
        std::filesystem::remove_all(options.data);
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        pid_t child = fork();
        if (child == 0) Play(ends[1]);
        close(ends[1]);
        char sign = 0;
        EXPECT_EQ(read(ends[0], &sign, 1), 1);
        auto began = steady_clock::now();
        after ? std::this_thread::sleep_for(*after) : void(read(ends[0], &sign, 1));
        auto took = std::chrono::duration_cast<microseconds>(steady_clock::now() - began);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        return took;
    }

    // True for the new save and false for the old; a mixture of the two fails the test.
    bool HasTheNewSave() {
        SqliteSettings settings(options.data / "settings.db");
        bool newSave = nlohmann::json::parse(settings.GetString("save")).at("lifetime") > kAway;
        EXPECT_EQ(nlohmann::json::parse(settings.GetString("onboarding")).at(0).at("Complete"), newSave);
        return newSave;
    }

private:
    static constexpr double kAway = 1000;

    [[noreturn]] void Play(int signs) {
        try {
            skipsTutorial = false;
            Launch();
            Leave(kAway);
            Tap("continue");
            Tap("greengrocer");
            std::ignore = write(signs, "[", 1);
            driver->GetGame().GetPhone().GoToBackground();
            std::ignore = write(signs, "]", 1);
            pause();
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
        _exit(1);
    }
};

TEST_F(SuddenDeathTest, LeavesTheOldSaveOrTheNewEachWithItsOwnTutorial) {
    LogCapture log;
    microseconds saving = PlayAndKill(std::nullopt);
    ASSERT_TRUE(HasTheNewSave());
    RandomSource random(Effort("VESTIQ_SEED", 1));
    int kills = Effort("VESTIQ_KILLS", 5), newSaves = 0;
    for (int round = 0; round < kills; ++round) {
        PlayAndKill(microseconds(random.Index(saving.count() * 3 / 2)));
        newSaves += HasTheNewSave();
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    Log::Info("{} kills left {} old saves and {} new ones", kills, kills - newSaves, newSaves);
}

}  // namespace
}  // namespace vestiq
