/*
 * Runs the platform client against a sandbox server and checks the events it raises, the calls
 * that arrive, the back-offs and the log. Handlers turn the client's events into short texts in
 * heard, and Next takes them out in order while the test waits. An attempt leaves its own result,
 * if its kind has one, and then done or a failure status. A typical test opens the transport, logs
 * in, spoils the coming replies and then makes calls.
 */
#include "engine/core/services.h"
#include "platform_client/requests/track_analytics_events_request_handler.h"
#include "platform_client/tolvar_platform_client.h"
#include "services/configuration/configuration.h"
#include "services/util/hex.h"
#include "support/hasty_sleeper.h"
#include "support/network_test.h"

namespace vestiq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Pieces of a reply in the binary protocol, as hexadecimal text.
std::string Text(const std::string& text) { return fmt::format("{:08x}{}", text.size(), ToHex(text)); }
// The name and the call number, 0x63, match no call the tests make. Replies built here are still
// accepted, so the client does not depend on either.
std::string Reply(const std::string& fields) { return "80010002" + Text("any name") + "00000063" + fields + "00"; }
std::string Balance(const std::string& fields) { return "0c0000" + fields + "00"; }
// The code becomes eight hexadecimal digits, so 99 is written as 00000063.
std::string Refusal(int code) { return fmt::format("0c0001080001{:08x}00", code); }
// Text puts the length in front, so "7" becomes 0000000137 and "5" becomes 0000000135.
const std::string kSevenHasFive = "0b0002" + Text("7") + "0b0003" + Text("5");

// Names count up from first, so Events(7, 16) gives "7" to "22" and the order can be checked
// across batches.
std::vector<wire::AnalyticsEvent> Events(int first, int count) {
    std::vector<wire::AnalyticsEvent> events(static_cast<size_t>(count));
    for (auto& event : events) {
        event.__set_name(std::to_string(first++));
        event.__set_replay_id(event.name);
    }
    return events;
}

class PlatformClientTest : public NetworkTest {
protected:
    PlatformClientTest() : NetworkTest({"partner"}) {
        GetConfiguration().verbose = true;
        // Provided before Start makes the client, so that back-offs and the watchdog go through a
        // sleeper the test controls.
        Services::Provide<Sleeper>(sleeper);
        Start();
    }

    void Start(bool debugMode = false) {
        client = std::make_unique<TolvarPlatformClient>();
        // Subscribes before Initialize, so no event can be raised unheard. Calling Start again
        // replaces both the client and its subscriptions.
        subscriptions = {
            client->openTransportCompletedEvent.Subscribe(
                [this](bool success) { Note(success ? "open" : "not open"); }),
            client->loginSuccessfulEvent.Subscribe([this] { Note("login"); }),
            client->loginFailedEvent.Subscribe([this](auto status) { Note(fmt::format("login {}", NameOf(status))); }),
            client->tokenBalanceRequestResulted.Subscribe(
                [this](auto id, auto tokens, auto) { Note(fmt::format("{} has {}", id, tokens)); }),
            client->rewardingWindowRequestResulted.Subscribe(
                [this](auto id, auto seconds, auto) { Note(fmt::format("{} earns for {}", id, seconds)); }),
            client->requestSucceededEvent.Subscribe([this](auto&) { Note("done"); }),
            client->requestFailedEvent.Subscribe([this](auto& request) { Note(NameOf(request.status)); })};
        client->Initialize(EnvironmentMode::Live, debugMode);
    }

    // Waits for the last login request to leave its queue, since until then another would be dropped.
    Texts TryLogin(const std::string& apiKey = "sandbox") {
        client->OpenTransport();
        // ASSERT_THAT needs a function that returns void, so a helper with a result has to use
        // EXPECT_THAT.
        EXPECT_THAT(Next(2), ElementsAre("open", "done"));
        wire::LoginRequest request;
        request.__set_apiKey(apiKey);
        client->Login(request);
        return Next(2);
    }

    // A failure here leaves Login but not the test that called it, which goes on without a
    // session.
    void Login() { ASSERT_THAT(TryLogin(), ElementsAre("login", "done")); }

    // The next events that the client raises.
    Texts Next(size_t count) {
        Texts taken;
        // taken lives outside the condition, so what one poll finds still counts in the next.
        // Events beyond count stay in heard for a later call.
        Await([&] {
            std::scoped_lock lock(mutex);
            for (; taken.size() < count && !heard.empty(); heard.pop_front()) taken.push_back(heard.front());
            return taken.size() == count;
        });
        return taken;
    }

    void Note(std::string event) {
        std::scoped_lock lock(mutex);
        heard.push_back(std::move(event));
    }

    // Takes its own copy, since it adds the number of replies to spoil. After that many the
    // sandbox answers normally again, which is what lets a retry succeed.
    void SpoilNext(Json how, int times = 1) {
        how["times"] = times;
        sandbox.Override("/rpc", how);
    }

    void HangACall() {
        // Counted before the call is made; waiting for a higher number proves that the call has
        // reached the server and is really in flight when this returns.
        size_t earlier = sandbox.Requests("/rpc").size();
        SpoilNext({{"hang", true}});
        client->GetTokenBalances("wallet", "7");
        Await([&] { return sandbox.Requests("/rpc").size() > earlier; });
    }

    std::mutex mutex;
    std::deque<std::string> heard;
    std::shared_ptr<HastySleeper> sleeper = std::make_shared<HastySleeper>();
    std::vector<Subscription> subscriptions;
    // Declared last and so destroyed first, while the subscriptions, the queue and the mutex that
    // its handlers use still exist.
    std::unique_ptr<TolvarPlatformClient> client;
};

TEST_F(PlatformClientTest, SendsWhatWaitedForTheLoginInOrder) {
    client->GetTokenBalances("wallet", "7");
    client->GetRewardingWindow("9");
    client->OpenTransport();
    wire::LoginRequest request;
    request.__set_apiKey("sandbox");
    request.__set_authToken("");
    client->Login(request);

    // Four requests, opening included, leave two texts each. The match is loose about order, which
    // is checked on the server's side below.
    EXPECT_THAT(Next(8), testing::IsSupersetOf({"open", "login", "7 has 10", "9 earns for 2700"}));
    EXPECT_TRUE(client->Initialized());
    EXPECT_EQ(sandbox.Received("login")[0], (Json{{"apiKey", "sandbox"}, {"authToken", ""}}));
    Json calls = sandbox.Requests("/rpc");
    // Opening the transport makes no call, so the login has number 1 and the waiting requests
    // follow as 2 and 3.
    EXPECT_THAT(Each(calls, "hex"),
                ElementsAre(testing::StartsWith("80010001" + Text("login") + "00000001"),
                            testing::StartsWith("80010001" + Text("getTokenBalance") + "00000002"),
                            testing::StartsWith("80010001" + Text("getRewardingWindow") + "00000003")));
    Json headers = calls[0]["headers"];
    EXPECT_EQ(headers["accept"], "application/x-thrift");
    EXPECT_EQ(headers["content-type"], "application/x-thrift");
    EXPECT_EQ(headers["user-agent"], "Thrift netstd THttpClient");
    EXPECT_EQ(headers["accept-encoding"], "deflate, gzip");
}

TEST_F(PlatformClientTest, TakesItsClockFromTheLogin) {
    EXPECT_EQ(client->ServerTime(), clock->UtcNow());
    // The offset is in milliseconds, one day here. The login's time comes from the server, so the
    // result is compared with the system clock and not with the test's own, with ten minutes of
    // leeway.
    sandbox.Call("partner.setClockOffset", 24 * 3600 * 1000);
    Login();
    EXPECT_NEAR(SecondsBetween(SystemClock().UtcNow(), client->ServerTime()), 24 * 3600, 600);
}

TEST_F(PlatformClientTest, KeepsItsOwnClockWhenTheLoginGivesNoTime) {
    client->OpenTransport();
    EXPECT_THAT(Next(2), ElementsAre("open", "done"));
    // Set after the transport has opened and before the login, whose reply then holds a session
    // but no time.
    SpoilNext({{"hex", Reply(Balance("0b0001" + Text("session")))}});
    wire::LoginRequest request;
    request.__set_apiKey("sandbox");
    client->Login(request);
    EXPECT_THAT(Next(2), ElementsAre("login", "done"));
    EXPECT_EQ(client->ServerTime(), clock->UtcNow());
}

TEST_F(PlatformClientTest, TriesALoginOnceAndDropsASecondWhileOneIsQueued) {
    EXPECT_THAT(TryLogin("wrong key"), ElementsAre("login FailedInvalidData", "FailedInvalidData"));
    EXPECT_EQ(client->LoginResponse().sessionID, "");

    client->Close();
    // Close does not take effect at once, so the test waits before it queues anything.
    Await([&] { return !client->Initialized(); });
    // Nothing handles the queue while the client is closed, so the first login is still waiting
    // when the others come. Three calls leave a single pair of failure texts.
    for (int i = 0; i < 3; ++i) client->Login({});
    client->OpenTransport();
    client->Initialize(EnvironmentMode::Live, false);
    EXPECT_THAT(Next(4), ElementsAre("login FailedInvalidData", "FailedInvalidData", "open", "done"));
}

TEST_F(PlatformClientTest, FailsAsUnknownWhenTheBackEndIsDownOrNotTrusted) {
    for (const std::string& host : {std::string("127.0.0.1:1"), sandbox.UntrustedHost()}) {
        GetConfiguration().partnerHost = host;
        Start();
        // Opening the transport succeeds even with such a host; the failure shows at the login,
        // and no call reaches the sandbox.
        EXPECT_THAT(TryLogin(), ElementsAre("login FailedUnknown", "FailedUnknown")) << host;
    }
    EXPECT_TRUE(sandbox.Requests("/rpc").empty());
}

TEST_F(PlatformClientTest, FillsBatchesOfTenAndKeepsTheOrderOfEventsAndData) {
    auto first = Events(0, 7);
    first[0].__set_data({{"zebra", "1"}, {"apple", "2"}, {"mango", "3"}});
    EXPECT_TRUE(client->TrackAnalyticsEvent({}).empty());
    // Nothing leaves before the login, so this batch of 7 stays open. The next 16 events first
    // fill it up to 10, and the 13 left over make new batches of 10 and 3. The result lists just
    // the new ones.
    auto toppedUp = client->TrackAnalyticsEvent(first).at(0);
    auto created = client->TrackAnalyticsEvent(Events(7, 16));
    EXPECT_EQ(toppedUp->AnalyticsEvents().size(), 10u);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1]->AnalyticsEvents().size(), 3u);

    TryLogin();
    Await([&] { return sandbox.Received("events").size() == 23; });
    Json events = sandbox.Received("events");
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]["name"], std::to_string(i));
    // The data must keep the order in which it was given, not the order of the alphabet.
    EXPECT_EQ(events[0]["data"].dump(), R"({"zebra":"1","apple":"2","mango":"3"})");
}

TEST_F(PlatformClientTest, NeverTopsUpABatchThatHasLeft) {
    Login();
    SpoilNext({{"hang", true}});
    client->TrackAnalyticsEvent(Events(0, 1));
    // Login and batch make two calls. Without this wait the batch might still be queued, and the
    // second event would rightly join it.
    Await([&] { return sandbox.Requests("/rpc").size() == 2; });
    EXPECT_EQ(client->TrackAnalyticsEvent(Events(1, 1)).size(), 1u);
}

TEST_F(PlatformClientTest, BacksOffUpToSixteenSecondsAndStartsAgainAfterASuccess) {
    Login();
    // The second round expects 1 again, since the first ended in a success that resets the wait.
    for (const std::vector<int>& backOffs : {std::vector{1, 2, 4, 8, 16, 16}, std::vector{1}}) {
        SpoilNext({{"status", 500}}, static_cast<int>(backOffs.size()));
        client->GetTokenBalances("wallet", "7");
        // Six failures leave twelve texts and the success two more, so the first round takes 14.
        EXPECT_EQ(Next(2 * backOffs.size() + 2).back(), "done");
        EXPECT_EQ(sleeper->TakeBackOffs(), backOffs);
    }
}

TEST_F(PlatformClientTest, SendsAgainAfterAnAnswerItCannotUse) {
    Login();
    // Broken connections, bodies that are no reply, replies cut short, a string that claims
    // 2,147,483,647 bytes, and one of 70,000 characters are treated alike: as a failure worth
    // another attempt. So are the refusals 1 and 99, unlike 3, which ends a request for good.
    const Json answers[] = {
        {{"drop", true}},
        {{"body", "<html>garbage</html>"}},
        {{"body", ""}},
        {{"half", true}},
        {{"zeros", 8 << 20}, {"encoding", "gzip"}},
        {{"hex", Reply("")}},
        {{"hex", Reply(Refusal(1))}},
        {{"hex", Reply(Refusal(99))}},
        {{"hex", Reply("0c000100")}},
        {{"hex", "80010003" + Text("x") + "00000001" + "0b0001" + Text("unknown method") + "00"}},
        {{"hex", Reply(Balance("0b00037fffffff"))}},
        {{"hex", Reply(Balance("0b0003" + Text(std::string(70000, '1'))))}},
        {{"hex", Reply("0f000903"
                       "00000800" +
                       std::string(4096, '0') + Balance(kSevenHasFive))}},
    };
    for (const Json& answer : answers) {
        SpoilNext(answer);
        client->GetTokenBalances("wallet", "7");
        // The first attempt reports an empty balance with its failure, the second the real one.
        // The answer is cut to 80 characters because some are very long.
        EXPECT_THAT(Next(4), ElementsAre("7 has ", "FailedUnknown", "7 has 10", "done")) << answer.dump().substr(0, 80);
        EXPECT_THAT(sleeper->TakeBackOffs(), ElementsAre(1));
    }
    EXPECT_THAT(Logged(), HasSubstr("[IOX] "));

    SpoilNext({{"hex", Reply("02000000")}});
    client->TrackAnalyticsEvent(Events(0, 1));
    // Analytics requests have no result event, so an attempt leaves just its status.
    EXPECT_THAT(Next(2), ElementsAre("FailedUnknown", "done"));
}

TEST_F(PlatformClientTest, ReadsEveryFormOfAGoodAnswer) {
    Login();
    // Matches the 5 in the handwritten replies, so one expectation serves for those and for the
    // sandbox's own answers.
    sandbox.Call("partner.setBalance", "7", 5);
    // Compressed, slow and older forms must be read too. A balance counts even when a refusal
    // follows it, and fields that are unknown or of the wrong type are skipped.
    const Json answers[] = {
        {{"encoding", "gzip"}},
        {{"encoding", "deflate"}},
        {{"delay", 200}},
        {{"hex", Text("no version word") +
                     "02"
                     "00000001" +
                     Balance(kSevenHasFive) + "00"}},
        {{"hex", Reply(Balance(kSevenHasFive) + Refusal(2))}},
        {{"hex", Reply("0b0009" + Text("unknown") + Balance("0b0001" + Text("wrong type") + kSevenHasFive))}},
    };
    for (const Json& answer : answers) {
        SpoilNext(answer);
        client->GetTokenBalances("wallet", "7");
        EXPECT_THAT(Next(2), ElementsAre("7 has 5", "done")) << answer;
    }
}

TEST_F(PlatformClientTest, DropsARequestRefusedAsInvalidAndGoesOn) {
    Login();
    // Spoils one reply, so the refusal meets the first request and the second gets a normal
    // answer. The lack of back-offs shows that the refused one was not tried again.
    SpoilNext({{"hex", Reply(Refusal(3))}});
    client->GetRewardingWindow("7");
    client->GetTokenBalances("wallet", "9");
    EXPECT_THAT(Next(4), ElementsAre("7 earns for 0", "FailedInvalidData", "9 has 10", "done"));
    EXPECT_TRUE(sleeper->TakeBackOffs().empty());
}

TEST_F(PlatformClientTest, HoldsARequestFromAnExpiredSessionUntilTheNextLogin) {
    Login();
    sandbox.Call("partner.expireSessions");
    client->GetTokenBalances("wallet", "7");
    EXPECT_THAT(Next(2), ElementsAre("7 has ", "FailedSessionExpired"));

    TryLogin();
    Await([&] { return sandbox.Received("balance").size() == 1; });
    // Two logins and two balance calls: the refused call was kept and sent again after the second
    // login, and the sandbox lists just the accepted one as received.
    EXPECT_EQ(sandbox.Requests("/rpc").size(), 4u);
    for (const std::string secret : sandbox.Call("partner.secrets")) EXPECT_THAT(Logged(), Not(HasSubstr(secret)));
}

TEST_F(PlatformClientTest, TheWatchdogCancelsACallThatHangs) {
    Login();
    HangACall();
    // HangACall has seen the call arrive, so the watchdog cancels a call in flight. It fails like
    // a lost one and is sent again.
    sleeper->FireWatchdog();
    EXPECT_THAT(Next(4), ElementsAre("7 has ", "FailedUnknown", "7 has 10", "done"));
    EXPECT_THAT(Logged(), testing::ContainsRegex("Handler is timed out at: [0-9]+\nRequest Cancelled\n\\[EX\\] "));
}

TEST_F(PlatformClientTest, ClosingCancelsACallThatHangsAndKeepsItsRequest) {
    Login();
    HangACall();
    client->CloseOnceSent();
    EXPECT_THAT(Next(1), ElementsAre("7 has "));
    // The client has to be fully closed before it is initialized again. The request outlives that
    // and goes out after the new login.
    Await([&] { return !client->Initialized(); });

    client->Initialize(EnvironmentMode::Live, false);
    TryLogin();
    Await([&] { return sandbox.Received("balance").size() == 1; });
}

TEST_F(PlatformClientTest, BothLoopsOutliveASubscriberThatThrows) {
    // Listens to the same event that notes done, so the test also shows that one throwing handler
    // does not keep the others from hearing it.
    subscriptions.push_back(client->requestSucceededEvent.Subscribe([](auto&) { throw std::runtime_error("oops"); }));
    Login();
    client->GetTokenBalances("wallet", "7");
    client->GetTokenBalances("wallet", "9");
    EXPECT_THAT(Next(4), ElementsAre("7 has 10", "done", "9 has 10", "done"));
    // Ends the client before the log is read, so nothing can still be adding to it. The four
    // errors come from the opening, the login and the two balances.
    client.reset();
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("oops"))));
}

TEST_F(PlatformClientTest, DescribesAnErrorStatusInDebugMode) {
    Start(true);
    // Opening the transport makes no call, so the spoiled reply is the one to the login. Its
    // status and its B3 header must both appear in the log.
    SpoilNext({{"status", 502}, {"headers", {{"B3", "trace-1"}}}});
    TryLogin();
    EXPECT_THAT(Logged(), HasSubstr("Request: POST\nStatus Code: 502\nB3: trace-1\n[WX] "));
    EXPECT_THAT(Logged(), HasSubstr("Exception: Couldn't connect to server: "));
}

}  // namespace
}  // namespace vestiq
