/*
 * Checks which events reach the partner's back end and the general analytics, in what order and
 * with what data. The tests raise events through ZentaraEvent and wait until the sandbox has
 * received them. Overridden replies make a batch fail, to show that its events are kept and still
 * arrive once.
 */
#include "services/configuration/configuration.h"
#include "zentara/layer_test.h"
#include "zentara/zentara_event.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using AnalyticsTest = LayerTest;

// Joins the keys with spaces in iteration order, so one comparison covers both the names and their
// order.
std::string NamesIn(const Sandbox::Json& object) {
    std::string names;
    for (const auto& member : object.items()) names += (names.empty() ? "" : " ") + member.key();
    return names;
}

TEST_F(AnalyticsTest, BothDestinationsGetAWholeSessionInOrder) {
    GetConfiguration().nftContract = "0xcontract";
    // The extra "level" must not replace the real one: the data expected below keeps "5" and gains
    // only the mood.
    ZentaraEvent::OnLevelStarted(5, 0, {{"mood", "keen"}, {"level", "taken"}});
    ZentaraEvent::OnAdStarted();
    // These two seconds are the play time of the completed level, "2000" in milliseconds, even
    // though an ad has started.
    Run(2);
    ZentaraEvent::OnLevelCompleted(5, 9);
    // Two events are raised before any login. They must be kept, go out ahead of SDKSession_Start
    // and still carry the id of the session that starts here.
    LaunchAndLogIn();
    ZentaraEvent::OnAdEnded();
    ZentaraEvent::OnAdStarted();
    world.GoToBackground();
    // Only the clock moves, without a frame. The continued session reports this minute as a length
    // of "60000".
    clock->Advance(60);
    world.ReturnToForeground();
    ZentaraEvent::OnLevelFailed(6, 0.25f);
    ZentaraEvent::SendCustomEvent("Tapped", {{"what", "help"}});
    world.Quit();

    const std::vector<std::string> names = {"Level_Start",      "Level_Completed",     "SDKSession_Start",
                                            "SDKSession_Pause", "SDKSession_Continue", "Level_Failed",
                                            "Tapped",           "SDKSession_Pause",    "SDKSession_End"};
    Json events = Events(names.size());
    // An assertion, because the checks below index into the list.
    ASSERT_THAT(Each(events, "name"), ElementsAreArray(names));
    EXPECT_EQ(events[0]["data"].dump(),
              R"({"level":"5","score":"0","owner_address":"","scholar_address":"","selected_nft_id":"",)"
              R"("nft_rewardable":"False","nft_token_address":"0xcontract","play_time":"0","mood":"keen"})");
    EXPECT_EQ(events[1]["data"]["play_time"], "2000");
    EXPECT_EQ(events[5]["data"]["progression"], "0.25");
    EXPECT_EQ(events[6]["data"].dump(), R"({"what":"help"})");
    EXPECT_EQ(NamesIn(events[8]["data"]),
              "session_id session_end_time session_length owner_address scholar_address "
              "selected_nft_id nft_rewardable sdk_active nft_token_address play_time");
    EXPECT_EQ(events[8]["data"]["sdk_active"], "True");
    // Still the two seconds of the finished level: the minute in the background has not been
    // added.
    EXPECT_EQ(events[8]["data"]["play_time"], "2000");
    EXPECT_EQ(events[4]["data"]["session_length"], "60000");
    EXPECT_THAT(Each(events, "gameSessionID"), testing::Each(events[2]["data"]["session_id"].get<std::string>()));

    // The two destinations fill up separately, so this one needs a wait of its own.
    Await([&] { return sandbox.Received("analytics").size() == names.size(); });
    Json general = sandbox.Received("analytics");
    ASSERT_THAT(Each(general, "name"), ElementsAreArray(names));
    EXPECT_EQ(general[0]["userId"], "user-1");
    EXPECT_EQ(general[0]["userProperties"]["zentara_version"], "0.1.1");
    EXPECT_EQ(general[0]["parameters"], events[0]["data"]);
    // The general analytics get this event without the owner and play fields, and its length as a
    // number instead of text.
    EXPECT_EQ(NamesIn(general[4]["parameters"]), "session_id session_continue_time session_length");
    EXPECT_EQ(general[4]["parameters"]["session_length"], 60000);
}

TEST_F(AnalyticsTest, ARefusedBatchGoesOutAgainWithTheNextEvent) {
    LaunchAndLogIn();
    // Lets the session's first event arrive, so that the override below meets the batch with
    // First.
    Events(1);
    const char* invalidCredentials =
        "80010002"
        "00000000"
        "00000000"
        "0c0001"
        "08000100000003"
        "00"
        "00";
    sandbox.Override("/rpc", {{"hex", invalidCredentials}, {"times", 1}});
    ZentaraEvent::SendCustomEvent("First", {});
    // The failure must be over before Second is raised, or both could travel in one batch and
    // nothing would be sent again.
    Await([&] { return HasLogged("Analytic event/s Request Failed with Status:FailedInvalidData"); });
    ZentaraEvent::SendCustomEvent("Second", {});

    EXPECT_THAT(Each(Events(3), "name"), ElementsAre("SDKSession_Start", "First", "Second"));
    // Takes the one expected error, which would otherwise fail the test when the fixture is
    // destroyed.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// The client keeps such a batch and tries it again. Were the sink to send the same events too, every failure would add
// copies, and they would pile up behind it for as long as the back end is down.
TEST_F(AnalyticsTest, ABatchThatTheClientTriesAgainIsNotSentTwice) {
    LaunchAndLogIn();
    Events(1);
    sandbox.Override("/rpc", {{"status", 500}, {"times", 3}});
    ZentaraEvent::SendCustomEvent("First", {});
    Await([&] { return HasLogged("Analytic event/s Request Failed with Status:FailedUnknown"); });
    ZentaraEvent::SendCustomEvent("Second", {});

    EXPECT_THAT(Each(Events(3), "name"), ElementsAre("SDKSession_Start", "First", "Second"));
    // Counts how often a text stands in the log. The sandbox shows what arrived, the log how often
    // the sink handed First over.
    auto copies = [&](const std::string& name) {
        size_t count = 0;
        for (size_t at = 0; (at = Logged().find(name, at)) != std::string::npos; at += name.size()) ++count;
        return count;
    };
    EXPECT_EQ(copies("Sending An Event With Name:First"), 1u);
    log.TakeErrors();
}

}  // namespace
}  // namespace vestiq
