/*
 * Runs the real game and driver from the command line and checks their output, exit status and
 * error line. OutputOf is for runs that must succeed, ExpectRefusal for those that must stop with
 * a reason. Both start a Program on the fixture's home, so files that a test puts there first are
 * what the program finds.
 */
#include <fstream>

#include "app/program.h"

namespace vestiq {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

class StartTest : public ProgramTest {
protected:
    std::string OutputOf(const Words& command) const {
        Program program(home, command);
        // The output is read to its end before the wait, so a program cannot stall on a stream
        // that nobody reads.
        std::string output = program.process.ReadToEnd();
        EXPECT_EQ(program.process.Wait(), 0) << program.Log();
        return output;
    }

    void ExpectRefusal(const Words& command, int status, const std::string& reason) const {
        Program program(home, command);
        EXPECT_EQ(program.process.ReadToEnd(), "");
        EXPECT_EQ(program.process.Wait(), status) << reason;
        // MatchesRegex covers the whole log, so a second line on standard error fails the test as
        // surely as a missing reason.
        EXPECT_THAT(program.Log(), AllOf(MatchesRegex("vestiq: [^\n]*\n"), HasSubstr(reason)));
    }
};

TEST_F(StartTest, HelpAndVersionNeedNoDisplayAndLeaveNoTrace) {
    for (const char* program : {VESTIQ_GAME, VESTIQ_DRIVER}) {
        EXPECT_THAT(OutputOf({program, "--help"}), AllOf(HasSubstr("--data"), HasSubstr("--config")));
        EXPECT_THAT(OutputOf({program, "--version"}), MatchesRegex("Vestiq [0-9.]+\n"));
    }
    // The logs lie in a scratch folder of their own, so anything found here was left by one of the
    // four runs.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST_F(StartTest, BadFlagsAndConfigurationsAreNamedWithStatusTwo) {
    std::string broken = home / "broken.json";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // program reads it.
    std::ofstream(broken) << "{";
    ExpectRefusal({VESTIQ_GAME, "--config", broken}, 2, broken);
    ExpectRefusal({VESTIQ_DRIVER, "--config", home / "absent.json"}, 2, "absent.json");
    ExpectRefusal({VESTIQ_GAME, "--size", "540"}, 2, "--size");
    ExpectRefusal({VESTIQ_GAME, "--seed", "1"}, 2, "--seed");
    ExpectRefusal({VESTIQ_DRIVER, "--clock", "noon"}, 2, "--clock");

    // No flag names this file: it is found through HOME, since Confined unsets XDG_CONFIG_HOME.
    std::filesystem::create_directories(home / ".config/vestiq");
    std::ofstream(home / ".config/vestiq/config.json") << R"({"partnerHots": "localhost"})";
    ExpectRefusal({VESTIQ_GAME}, 2, "partnerHots");
}

TEST_F(StartTest, AMachineThatCannotRunTheGameIsToldWhy) {
    ExpectRefusal({VESTIQ_GAME}, 1, "no display");
    // The variable is set after Confined has unset it, so it does reach the game, which must
    // refuse all the same.
    ExpectRefusal({"SDL_VIDEODRIVER=offscreen", VESTIQ_GAME}, 1, "no display");
    ExpectRefusal({"LD_PRELOAD=" NO_FONTS, VESTIQ_DRIVER}, 1, "install the package fonts-mplus");
    // Not even the superuser can write there.
    ExpectRefusal({VESTIQ_GAME, "--data", "/proc/self"}, 1, "cannot write to the data folder /proc/self");
}

TEST_F(StartTest, ASecondCopyLeavesTheFirstAndItsSaveAlone) {
    Program first = Drive();
    // Waiting for an answer makes sure that the first copy is up before the others try the same
    // home.
    first.Ask("run 0.1");
    ExpectRefusal({VESTIQ_GAME}, 1, "another copy");
    ExpectRefusal({VESTIQ_DRIVER}, 1, "another copy");
    Json save = first.Ask("state").at("save");
    first.Ask("quit");
    // The stored save is read only after the exit, when the first copy can no longer be writing
    // it.
    EXPECT_EQ(first.process.Wait(), 0);
    EXPECT_EQ(StoredSave().at("lifetime"), save.at("lifetime"));
}

}  // namespace
}  // namespace vestiq
