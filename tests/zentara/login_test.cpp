/*
 * Checks the login against the sandbox: what the request says, where the token is kept, how
 * failures and expired sessions are handled, and when the layer stays away or removes itself. The
 * tests prepare settings, secrets and replies before Launch, since the login makes use of them as
 * it starts. They then wait on the layer's state, its log or the recorded requests before they
 * compare.
 */
#include "engine/core/application.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "platform_client/tolvar_platform_client.h"
#include "services/configuration/configuration.h"
#include "services/settings/settings.h"
#include "zentara/layer_test.h"
#include "zentara/zentara_controller.h"
#include "zentara/zentara_event.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LoginTest = LayerTest;

constexpr char kAuthKey[] = "save-key-auth-token";

TEST_F(LoginTest, AFirstLoginDescribesTheGameAndKeepsTheAnswer) {
    LaunchAndLogIn();
    Json login = sandbox.Received("login").at(0);
    // A first login leaves these fields out altogether instead of sending them empty.
    EXPECT_FALSE(login.contains("authToken") || login.contains("deviceToken") || login.contains("zpUserID"));
    Json properties = login["properties"];
    EXPECT_EQ(properties["os"], 1);
    EXPECT_EQ(properties["sdkVersion"], "0.1.1");
    EXPECT_EQ(properties["bundleID"], "com.quillabyworks.vestiq");
    EXPECT_EQ(properties["build"], 100);
    EXPECT_EQ(properties["installTime"], Settings().GetString("zp_install_time"));

    EXPECT_EQ(Settings().GetString("save-key-zp-user-id"), "user-1");
    EXPECT_EQ(sandbox.Call("partner.secrets")[0], secrets->values[kAuthKey]);
    // The token may be in the protected storage only, with no second copy in the plain settings.
    EXPECT_FALSE(Settings().Has(kAuthKey));
}

TEST_F(LoginTest, AnOldTokenIsSentAndMovedToTheProtectedStorage) {
    Settings().SetString(kAuthKey, "old");
    Settings().SetString("zp_install_time", "yesterday");
    // The login never gets an answer, so the token found in the storage below can only be the old
    // one and not a new one from the back end.
    sandbox.Override("/rpc", {{"hang", true}});
    Launch();
    Await([&] { return !sandbox.Requests("/rpc").empty(); });
    EXPECT_THAT(Each(sandbox.Requests("/rpc"), "hex")[0], HasSubstr("0b0003000000036f6c64"));
    EXPECT_THAT(Each(sandbox.Requests("/rpc"), "hex")[0], HasSubstr("0a0007ffffffffffffffff"));
    EXPECT_EQ(secrets->values[kAuthKey], "old");
    EXPECT_FALSE(Settings().Has(kAuthKey));
    // An install time that cannot be read costs an error line but does not stop the login.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"zp_install_time\" can not be parsed")));
}

TEST_F(LoginTest, AnOldTokenStaysWhileThereIsNoSaferPlace) {
    // Store now answers false, so the copy in the settings is the only one that lasts and must not
    // be removed.
    secrets->lasting = false;
    Settings().SetString(kAuthKey, "old");
    LaunchAndLogIn();
    EXPECT_EQ(Settings().GetString(kAuthKey), "old");
}

TEST_F(LoginTest, FailedLoginsWaitLongerEachTimeAndThenStartOver) {
    // Seven attempts fail and the eighth gets a normal answer.
    sandbox.Override("/rpc", {{"status", 500}, {"times", 7}});
    Launch();
    Await([&] { return HasLogged("Transport status:True"); });
    auto count = [&](const std::string& line) {
        size_t found = 0;
        // The prefix limits the count to the layer's own lines.
        for (size_t at = 0; (at = Logged().find("[ZentaraSDK] " + line, at)) != std::string::npos; ++at) ++found;
        return found;
    };
    std::vector<long> delays;
    for (size_t attempt = 1; attempt <= 8; ++attempt) {
        // Measures the wait before each attempt. Steps of a tenth of a second overshoot by little
        // enough for lround to give the whole number of seconds.
        double from = Time::RealNow();
        while (count("Trying To Login") < attempt) Step(0.1f);
        delays.push_back(std::lround(Time::RealNow() - from));
        // The attempt must be over before the next wait is measured. The eighth does not fail, so
        // loggedIn ends its wait.
        Await([&] { return count("Login Failed") == attempt || LayerState().loggedIn; });
    }
    // The wait doubles from 1 to 64 seconds and then begins at 1 again.
    EXPECT_THAT(delays, ElementsAre(1, 2, 4, 8, 16, 32, 64, 1));
}

TEST_F(LoginTest, AnExpiredSessionLeadsToANewLoginAndLosesNoEvent) {
    LaunchAndLogIn();
    // Read before the sessions expire, to compare with the id after the new login.
    Json firstSession = Events(1)[0]["gameSessionID"];
    sandbox.Call("partner.expireSessions");
    ZentaraEvent::OnLevelStarted(1, 0);
    // Completing the level only after the second login ensures that its event belongs to the new
    // session.
    Await([&] { return HasLogged("Zentara Already Initialized, Not Initializing Again"); });
    ZentaraEvent::OnLevelCompleted(1, 0);

    Json events = Events(3);
    EXPECT_THAT(Each(events, "name"), ElementsAre("SDKSession_Start", "Level_Start", "Level_Completed"));
    EXPECT_NE(events[2]["gameSessionID"], firstSession);
    Json handedOut = sandbox.Call("partner.secrets");
    // The second login presents the token that the first one was given.
    EXPECT_EQ(sandbox.Received("login").at(1)["authToken"], handedOut[0]);
    // Neither the old token nor the new one may show up in the log.
    for (const std::string secret : handedOut) EXPECT_THAT(Logged(), Not(HasSubstr(secret)));
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Trying To Re-Login")));
}

TEST_F(LoginTest, WithoutAHostNothingStartsAndTheGamesCallsAreHarmless) {
    GetConfiguration().partnerHost.clear();
    Launch();
    ZentaraEvent::OnLevelStarted(1, 0);
    ZentaraEvent::OnAdStarted();
    ZentaraEvent::OnAdEnded();
    ZentaraEvent::OnLevelCompleted(1, 0);
    Run(2);
    // Not even the layer's root object has been created.
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(LoginTest, OnlyADebugBuildFakesAConnection) {
    LaunchAndLogIn();
    // The release case comes first, because a connection faked by the debug case would still be
    // there afterwards.
    for (bool isDebugBuild : {false, true}) {
        GetApplication().isDebugBuild = isDebugBuild;
        GetInput().PressKey('c');
        Step();
        EXPECT_EQ(LayerState().isConnected, isDebugBuild);
    }
}

TEST_F(LoginTest, TheRemoteFlagEndsTheSessionAndRemovesTheLayer) {
    sandbox.Call("cloud.setFlags", Json{{"zentaraActive", false}});
    Launch();
    // Waits for the platform client as well as the layer, so that the event below is raised after
    // both have ended.
    Await([] { return LayerState().isDisposed && !GetPlatformClient().Initialized(); });
    EXPECT_FALSE(FindInScene<ZentaraController>());
    ZentaraEvent::OnLevelStarted(1, 0);
    world.Quit();

    Json events = Events(2);
    // Neither the level started after the removal nor the quit adds an event.
    EXPECT_THAT(Each(events, "name"), ElementsAre("SDKSession_Start", "SDKSession_End"));
    EXPECT_EQ(events[1]["data"]["sdk_active"], "False");
}

TEST_F(LoginTest, TheLayerStaysOnWhenTheFlagCannotBeRead) {
    // The body says false on purpose: an answer with an error status must not be believed.
    sandbox.Override("/flags", {{"status", 500}, {"body", R"({"zentaraActive": false})"}});
    Launch();
    // Also ends if the layer is disposed, so that a wrong removal fails the next check instead of
    // the wait.
    Await([] { return LayerState().remoteInitialized || LayerState().isDisposed; });
    EXPECT_TRUE(FindInScene<ZentaraController>());
    EXPECT_THAT(Logged(), HasSubstr("Couldn't Fetched From Remote, Using Default Value:True"));
}

}  // namespace
}  // namespace vestiq
