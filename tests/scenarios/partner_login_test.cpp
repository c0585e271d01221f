/*
 * Checks what reaches the partner's back end over logins, play, an expired session, a layer that
 * is switched off and a back end that hangs. The tests act through the game's own touch targets
 * and then read what the sandbox has received. Several of them wait for a number of events before
 * the next step, which fixes what has been sent by then. Two tests end by searching the log and
 * the data folder for the secrets that the sandbox gave out.
 */
#include <fstream>
#include <sstream>

#include "engine/core/services.h"
#include "platform_client/tolvar_platform_client.h"
#include "scenarios/partner_scenario.h"
#include "services/adverts/house_adverts.h"
#include "services/secrets/secrets.h"
#include "simulation/business.h"
#include "simulation/store/store.h"
#include "support/network_test.h"
#include "support/session_bus.h"
#include "zentara/zentara_controller.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PartnerLogin : public PartnerScenario {
protected:
    PartnerLogin() { options.configuration.verbose = true; }

    // Gives the current store more than enough money first, then taps the sign of, say, "till 2"
    // and lets 1.2 seconds pass.
    void Unlock(const std::string& what) {
        auto store = GetBusiness()->CurrentStore();
        GetBusiness()->AddMoney(store, 1e6);
        Tap("greengrocer/" + what + "/overlay/details");
        Run(1.2);
    }

    // Every line of the log and every byte of the data folder.
    std::string Traces() {
        std::ostringstream traces;
        for (auto level : {Log::Level::Info, Log::Level::Warning, Log::Level::Error}) {
            for (const std::string& line : log.Take(level)) traces << line << '\n';
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.data)) {
            // Empty files are skipped because streaming an empty buffer sets the fail bit on
            // `traces`, and everything written after it would be lost without notice.
            if (entry.is_regular_file() && entry.file_size() > 0) traces << std::ifstream(entry.path()).rdbuf();
        }
        return traces.str();
    }

    void ExpectNoTraceOfASecret() {
        std::string traces = Traces();
        // These two must be found, the one from the log and the other a key of the save. Without
        // them, a search through nothing would also find no secret.
        EXPECT_TRUE(traces.find("Login Successful") != std::string::npos);
        EXPECT_TRUE(traces.find("save-key-zp-user-id") != std::string::npos);
        for (const std::string secret : sandbox.Call("partner.secrets")) {
            // Compares positions and not texts, so a failure prints a number and not the traces.
            EXPECT_EQ(traces.find(secret), std::string::npos);
        }
    }

    LogCapture log;
};

TEST_F(PartnerLogin, TheSecondLaunchLogsInWithTheTokensInTheKeyring) {
    // Declared before the first launch and alive until the end of the test, so both launches meet
    // the same keyring.
    SessionBus bus(SessionBus::Keyring::Unlocked);
    LaunchAndLogIn();
    Services::Get<ISecrets>().Read("save-key-device-token").wait();  // It queues behind the stores.
    Quit();
    LaunchAndLogIn();
    Quit();

    Json logins = sandbox.Received("login"), handedOut = sandbox.Call("partner.secrets");
    ASSERT_EQ(logins.size(), 2u);
    // The first launch has no token to send. The second must send the very ones handed out to the
    // first, in the order auth token, device token.
    EXPECT_FALSE(logins[0].contains("authToken"));
    EXPECT_EQ(logins[1]["authToken"], handedOut[0]);
    EXPECT_EQ(logins[1]["deviceToken"], handedOut[1]);
    EXPECT_EQ(logins[1]["zpUserID"], "user-1");
    EXPECT_EQ(logins[1]["properties"]["installTime"], logins[0]["properties"]["installTime"]);
    ExpectNoTraceOfASecret();
}

TEST_F(PartnerLogin, PlayIsReportedInOrderAcrossAnExpiredSession) {
    LaunchAndLogIn();
    Unlock("till 2");
    Tap("greengrocer/boost/sign/open");
    Run(0.4);
    Tap("Watch");
    Run(HouseAdverts::kSeconds + 1);
    Tap("close");
    // Start, a level's start and completion, then the pause and return around the advert make
    // five. Waiting for them here keeps them ahead of the expiry below.
    Received("events", 5);

    sandbox.Call("partner.expireSessions");
    Unlock("item 2");
    Received("events", 7);
    Leave(60);
    Received("events", 9);
    EXPECT_THAT(driver->TakeErrors(), Contains(HasSubstr("Trying To Re-Login")));
    // Leaving and coming back brought the count to nine. Quitting adds a last pause and the end,
    // which makes eleven.
    driver->Quit();

    auto inOrder = ElementsAre("SDKSession_Start", "Level_Start", "Level_Completed", "SDKSession_Pause",
                               "SDKSession_Continue", "Level_Start", "Level_Completed", "SDKSession_Pause",
                               "SDKSession_Continue", "SDKSession_Pause", "SDKSession_End");
    Json events = Received("events", 11);
    ASSERT_THAT(Each(events, "name"), inOrder);
    EXPECT_THAT(Each(Received("analytics", 11), "name"), inOrder);
    // One login at the launch and one after the expiry, so the session has been renewed just once.
    // The last event therefore carries another session id than the first.
    EXPECT_EQ(sandbox.Received("login").size(), 2u);
    EXPECT_EQ(events[2]["data"]["level"], "0");
    EXPECT_EQ(events[6]["data"]["level"], "1");
    // The play time arrives as text and is parsed first. Anything from 1900 to 2100 passes.
    EXPECT_NEAR(std::stoi(events[6]["data"]["play_time"].get<std::string>()), 2000, 100);
    EXPECT_NE(events[10]["data"]["session_id"], events[0]["data"]["session_id"]);
    EXPECT_EQ(events[10]["data"]["sdk_active"], "True");
    ExpectNoTraceOfASecret();
}

TEST_F(PartnerLogin, TheGamePlaysOnWhenTheRemoteFlagTurnsTheLayerOff) {
    // Set before the launch, so that the layer finds the flag already off when it asks.
    sandbox.Call("cloud.setFlags", Json{{"zentaraActive", false}});
    Launch();
    Await([] { return LayerState().isDisposed && !GetPlatformClient().Initialized(); }, "the layer to end");
    EXPECT_FALSE(FindInScene<ZentaraController>());

    Unlock("till 2");
    EXPECT_EQ(GetBusiness()->CurrentStore()->UnlockedTills().size(), 2u);
    Leave(60);
    Quit();
    // The list is exact: neither the unlocking nor the absence after the layer's end may be
    // reported.
    EXPECT_THAT(Each(sandbox.Received("events"), "name"), ElementsAre("SDKSession_Start", "SDKSession_End"));
}

// A frame or a quit that waited for the call would have let it time out, rather than be cancelled.
TEST_F(PartnerLogin, PlayAndQuittingDoNotWaitForABackEndThatHangs) {
    LaunchAndLogIn();
    Received("events", 1);
    // Counted before the back end starts to hang. A higher count afterwards means that a call is
    // under way, and the second unlock and the quit then happen while it is unanswered.
    size_t answered = sandbox.Requests("/rpc").size();
    sandbox.Override("/", {{"hang", true}});
    Unlock("till 2");
    Await([&] { return sandbox.Requests("/rpc").size() > answered; }, "the call");
    Unlock("item 2");
    Quit();
    EXPECT_THAT(log.Take(Log::Level::Info), AllOf(Contains("[EX] cancelled"), Not(Contains(HasSubstr("Timeout")))));
}

}  // namespace
}  // namespace vestiq
