/*
 * Drives a WalletSession through a sandboxed bridge and wallet, from opening the link to approval,
 * refusal, a lost line and the goodbye. The fixture connects a session at once, and its two
 * listeners record approvals and count endings. A test uses Ask to set the wallet's answer and
 * open the link, then PollUntil to keep the session going until the outcome shows. Other tests
 * seal messages with the session's own key, to see which ones it takes and which it drops.
 */
#include "services/configuration/configuration.h"
#include "services/device/device.h"
#include "services/util/hex.h"
#include "services/wallet/wallet_session.h"
#include "support/network_test.h"

namespace vestiq {
namespace {

using testing::ElementsAre;

class WalletSessionTest : public NetworkTest {
protected:
    WalletSessionTest() : NetworkTest({"wallet"}) { Open(GetConfiguration().caFile); }

    // Called a second time, it replaces the session with one using the given CA file. The
    // listeners are added before Connect, so that no event can come before them.
    void Open(const std::string& caFile) {
        session = std::make_unique<WalletSession>(
            WalletSession::Options{{.name = "Vestiq"}, GetConfiguration().walletBridge, caFile, 137});
        session->connected.Add(&owner, [this](const WalletApproval& approval) { approvals.push_back(approval); });
        session->disconnected.Add(&owner, [this] { ++endings; });
        session->Connect();
    }

    // Polls the session before each look at the condition, so that a wait also moves the session
    // forward.
    void PollUntil(const std::function<bool()>& condition) {
        Await([&] {
            if (session) session->Poll();
            return condition();
        });
    }

    // Opens the link, and gives the request as the wallet read it.
    Json Ask(const char* answer) {
        // Counted before the link is opened, so that this index is the first message the wallet
        // gets afterwards. The answer is set beforehand too, or the wallet could reply in its
        // former manner.
        size_t earlier = sandbox.Received("wallet").size();
        sandbox.Call("wallet.behave", Json{{"answer", answer}});
        Device().OpenUrl(session->Uri());
        PollUntil([&] { return sandbox.Received("wallet").size() > earlier; });
        return sandbox.Received("wallet")[earlier];
    }

    // What somebody who held the key could send.
    std::string Seal(const Json& message) {
        // Takes everything after "key=" in the link as the hex key, so the key has to be the last
        // thing in it.
        return WalletCipher(*FromHex(session->Uri().substr(session->Uri().find("key=") + 4))).Seal(message.dump());
    }

    Tracked owner;
    std::unique_ptr<WalletSession> session;
    std::vector<WalletApproval> approvals;
    int endings = 0;
};

TEST_F(WalletSessionTest, ConnectsToARealWalletAndSaysGoodbyeEvenWhenDestroyedAtOnce) {
    Json request = Ask("approve");
    EXPECT_EQ(request["peerMeta"]["name"], "Vestiq");
    EXPECT_EQ(request["chainId"], 137);
    PollUntil([&] { return session->IsConnected(); });
    ASSERT_EQ(approvals.size(), 1u);
    EXPECT_THAT(approvals[0].accounts, ElementsAre("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
    EXPECT_EQ(approvals[0].chainId, 137);

    session->Disconnect();
    // Destroyed straight after Disconnect with no Poll between, and the goodbye must still reach
    // the wallet.
    session.reset();
    Await([&] { return sandbox.Received("wallet").back()["event"] == "disconnect"; });
}

TEST_F(WalletSessionTest, EndsOnARefusal) {
    Ask("refuse");
    PollUntil([&] { return endings == 1; });
    EXPECT_TRUE(approvals.empty());
}

TEST_F(WalletSessionTest, DialsAgainWhenTheLineDrops) {
    Json request = Ask("approve");
    PollUntil([&] { return session->IsConnected(); });
    // The goodbye below can only arrive if the session dials the bridge again by itself; the
    // ending it causes is the proof.
    sandbox.Call("wallet.dropConnections");
    // The wallet's own line is down too, and it would lose what it said now.
    const Json goodbye = {{"method", "wc_sessionUpdate"}, {"params", Json::array({{{"approved", false}}})}};
    sandbox.Call("wallet.publish", request["peerId"], Seal(goodbye));
    PollUntil([&] { return endings == 1; });
    EXPECT_FALSE(session->IsConnected());
}

TEST_F(WalletSessionTest, DropsForgedAndTruncatedMessages) {
    Json request = Ask("ignore");
    // A true refusal of this request: if one of the altered copies below were accepted, the
    // session would end.
    const Json refusal = {{"id", request["id"]}, {"error", {{"message", "no"}}}};
    const Json sealed = Json::parse(Seal(refusal));
    // Changes one member of the properly sealed message and leaves the rest as it was.
    auto with = [&](const char* member, const Json& value) {
        Json changed = sealed;
        changed[member] = value;
        return changed.dump();
    };
    // First come a foreign key, a wrong, empty or non-text hmac, a changed iv, shortened data, a
    // cut message and one not sealed at all. The last three are sealed with the right key but do
    // not answer the request: another id, a method instead of a result, and no object.
    for (const std::string& payload :
         {WalletCipher().Seal(refusal.dump()), with("hmac", std::string(64, '0')), with("hmac", ""), with("hmac", 7),
          with("iv", std::string(32, '0')), with("data", sealed["data"].get<std::string>().substr(32)),
          sealed.dump().substr(0, 90), refusal.dump(), Seal({{"id", 1}, {"error", "another request's"}}),
          Seal({{"id", request["id"]}, {"method", "wc_sessionRequest"}}), Seal("not an object")}) {
        sandbox.Call("wallet.publish", request["peerId"], payload);
    }
    // These are broken in the outer frame, before there is a payload to unseal.
    for (const char* frame : {"", "{", "[]", R"({"payload":{}})"}) sandbox.Call("wallet.broadcast", frame);

    // Sent after the bad messages, so connecting without an ending shows that they were dropped
    // and did no harm.
    sandbox.Call("wallet.answer", "approve");
    PollUntil([&] { return session->IsConnected() || endings > 0; });
    EXPECT_EQ(endings, 0);
}

// 1e300 and -1e19 both lie outside a 64-bit integer, whose least value is about -9.2e18, and
// converting them unchecked is undefined in C++. The approval must still count, with 0 for both
// numbers.
TEST_F(WalletSessionTest, TakesANumberTooLargeToHoldAsNone) {
    Json request = Ask("ignore");
    sandbox.Call("wallet.publish", request["peerId"], Seal({{"id", 1e300}, {"error", "no request has this id"}}));
    const Json approval = {{"approved", true}, {"chainId", 1e300}, {"networkId", -1e19}, {"accounts", {"0x1"}}};
    sandbox.Call("wallet.publish", request["peerId"], Seal({{"id", request["id"]}, {"result", approval}}));
    PollUntil([&] { return session->IsConnected(); });
    EXPECT_EQ(approvals.at(0).chainId, 0);
    EXPECT_EQ(approvals.at(0).networkId, 0);
}

TEST_F(WalletSessionTest, DoesNotSpeakToABridgeItCannotTrust) {
    // Replaces the fixture's session by one that is not given the sandbox's CA file.
    Open("");
    Await([&] { return Logged().find("certificate verify failed") != std::string::npos; });
}

TEST_F(WalletSessionTest, AUrlReachesTheOpenerAsOneArgument) {
    // A shell would split this at the space and act on the semicolon, $( ), & and quotes; it has
    // to arrive unchanged, as a single entry.
    const std::string url = "https://example.invalid/a b;$(false)&'\"*";
    Device().OpenUrl(url);
    Await([&] { return !sandbox.Received("links").empty(); });
    EXPECT_EQ(sandbox.Received("links"), Json::array({url}));
}

}  // namespace
}  // namespace vestiq
