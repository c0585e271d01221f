/*
 * Tests what survives on disk: the SQLite settings, the files of the data folder, and the parsing
 * of the configuration. The settings tests change values in memory, flush them, and open the same
 * file a second time to see what really got there. A lowered file size limit stands in for a full
 * disk, so that a write fails halfway and the old contents can be checked. The Storage tests share
 * one scratch folder layout, while the Configuration test needs no files.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "services/configuration/configuration.h"
#include "services/files/data_folder.h"
#include "services/settings/sqlite_settings.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// While this exists, no file can grow past 64 KB.
class FullDisk {
public:
    // Going past the limit raises SIGXFSZ, which would end the process; once it is ignored, the
    // write fails with an error instead. Only the soft limit is lowered, because an ordinary
    // process could not raise the hard one again in the destructor.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        rlimit small{64 << 10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class Storage : public WorldTest {
protected:
    ScratchFolder folder;
    // Built from the folder, which must therefore stay declared above it.
    std::filesystem::path file = folder / "settings.db";
    // One megabyte, sixteen times what FullDisk lets a file hold.
    std::string large = std::string(1 << 20, 'x');
};

TEST_F(Storage, OnlyFlushedSettingsLastAndTheyKeepTheirKind) {
    // The length is given because the text has a zero byte after its first six characters; without
    // it the string would end there.
    const std::string awkward("it's \"\0; DROP TABLE settings", 28);
    {
        SqliteSettings settings(file);
        settings.SetString("text", awkward);
        settings.SetString("digits", "12");
        settings.SetInt("number", -7);
        settings.SetInt("gone", 1);
        ASSERT_TRUE(settings.Flush());
        // The row is already in the file by now, so the second flush has to remove it and not
        // merely skip it.
        settings.Delete("gone");
        ASSERT_TRUE(settings.Flush());
        settings.SetInt("never flushed", 1);
    }
    SqliteSettings settings(file);
    EXPECT_EQ(settings.GetString("text"), awkward);
    EXPECT_EQ(settings.GetString("digits"), "12");
    // Text that looks like a number is still text, so GetInt gives the default.
    EXPECT_EQ(settings.GetInt("digits", 5), 5);
    EXPECT_EQ(settings.GetInt("number"), -7);
    EXPECT_FALSE(settings.Has("gone") || settings.Has("never flushed"));
}

TEST_F(Storage, AFullDiskLeavesAllTheOldValuesAndTheNextFlushCatchesUp) {
    SqliteSettings settings(file);
    settings.SetString("a", "old");
    settings.Flush();
    settings.SetString("a", "new");
    // "a" alone would fit under the limit. The large "b" makes the flush fail, and "a" must then
    // stay old along with it.
    settings.SetString("b", large);
    {
        FullDisk full;
        EXPECT_FALSE(settings.Flush());
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(SqliteSettings(file).GetString("a"), "old");
    // Nothing was set since the failure, so this only works if the failed changes are still
    // waiting to be written.
    EXPECT_TRUE(settings.Flush());
    EXPECT_EQ(SqliteSettings(file).GetString("a"), "new");
}

TEST_F(Storage, AStartedFlushWritesOnItsOwnAndTheNextFlushWaitsForIt) {
    {
        SqliteSettings settings(file);
        settings.SetString("a", "first");
        settings.SetInt("gone", 1);
        settings.StartFlush();
        settings.SetString("a", large);
        settings.Delete("gone");
        // May come while the first write is still running. The block then ends without a Flush, so
        // what was started has to be finished by the time the file is opened again.
        settings.StartFlush();
        settings.SetInt("never flushed", 1);
    }
    SqliteSettings settings(file);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the megabyte on failure.
    EXPECT_TRUE(settings.GetString("a") == large);
    EXPECT_FALSE(settings.Has("gone") || settings.Has("never flushed"));
}

TEST_F(Storage, AStartedFlushThatFailsLeavesTheOldValuesAndTheNextFlushCatchesUp) {
    SqliteSettings settings(file);
    settings.SetString("a", "old");
    settings.Flush();
    settings.SetString("a", "new");
    settings.SetString("b", large);
    {
        FullDisk full;
        settings.StartFlush();
        settings.SetString("c", "later");
        // Tries again with "c" added, and fails again because "b" is still too large. That makes
        // two errors in the log, one for each attempt.
        EXPECT_FALSE(settings.Flush());
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot save"), HasSubstr("cannot save")));
    EXPECT_EQ(SqliteSettings(file).GetString("a"), "old");
    EXPECT_TRUE(settings.Flush());
    SqliteSettings reopened(file);
    EXPECT_TRUE(reopened.GetString("a") == "new" && reopened.GetString("b") == large);
    EXPECT_EQ(reopened.GetString("c"), "later");
}

TEST_F(Storage, EachDamagedSettingsFileIsKeptAside) {
    DataFolder files(folder.Path());
    // The second round damages the file anew while the first copy still exists, so it needs
    // another name. Each file begins with the name it should end up under, which shows that
    // neither copy was overwritten.
    for (std::string aside : {"settings.db.damaged", "settings.db.damaged2"}) {
        files.Write("settings.db", aside + large);
        SqliteSettings settings(file);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(files.Read(aside) == aside + large);
        settings.SetInt("works", 1);
        EXPECT_TRUE(settings.Flush());
    }
}

TEST_F(Storage, AFileIsReplacedWholeOrNotAtAll) {
    // Neither folder exists yet; the first Write succeeds only if they get created.
    DataFolder files(folder / "new/deep");
    EXPECT_EQ(files.Read("cache"), std::nullopt);
    files.Write("cache", "good");
    FullDisk full;
    EXPECT_THROW(files.Write("cache", large), std::system_error);
    EXPECT_EQ(files.Read("cache"), "good");
}

TEST_F(Storage, TheDataFolderHasOneUserAtATime) {
    // Gives a function that opens the folder and lets go of it at once, as ThrowsMessage needs
    // something to call.
    auto open = [](const std::filesystem::path& path) { return [path] { DataFolder files(path); }; };
    {
        DataFolder first(folder.Path());
        EXPECT_THAT(open(folder.Path()), ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    // `first` is gone, and the folder must be free again.
    EXPECT_NO_THROW(open(folder.Path())());
    EXPECT_THAT(open(folder / "lock/below"), ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST(Configuration, NamesWhatIsWrong) {
    auto good = Configuration::Parse(
        R"({"partnerHost": "localhost:8443", "installedApps": [], "verbose": true, "walletBridge": "wss://bridge/a"})");
    EXPECT_EQ(good.partnerHost, "localhost:8443");
    EXPECT_TRUE(good.installedApps.has_value() && good.verbose);
    // A blank bridge is none, as Connect takes it.
    EXPECT_EQ(Configuration::Parse(R"({"walletBridge": "  "})").walletBridge, "  ");

    // Each JSON text comes with a part of the message it must cause. A misspelt key is an error
    // and is not passed over, and plain http or ws is refused for the bridge even on localhost.
    const std::pair<const char*, const char*> bad[] = {
        {"[1]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"verbos": true})", "\"verbos\""},
        {R"({"rpcUrls": "one"})", "\"rpcUrls\""},
        {R"({"gameDataHost": "https://host/"})", "\"gameDataHost\""},
        {R"({"walletBridge": "http://localhost:8080"})",
         "\"walletBridge\" must be an https or wss URL, not \"http://localhost:8080\""},
        {R"({"walletBridge": "ws://bridge"})", "\"ws://bridge\""},
    };
    for (auto [json, named] : bad) {
        EXPECT_THAT([json] { Configuration::Parse(json); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
    }
}

}  // namespace
}  // namespace vestiq
