/*
 * Checks the pass that finds the usable NFTs of a connected wallet, including its retries,
 * downloads and cancellation. RefreshTest runs the calls controller against the sandbox's chain
 * and records what it raises, while ScriptedRefreshTest puts a chain with fixed replies in its
 * place to make single calls fail or take long. Refresh raises the wallet's connection and waits
 * for the log line that ends the pass, after which the tests compare the recorded events. The
 * metadata parser is also tested alone.
 */
#include "engine/core/services.h"
#include "platform_client/tolvar_platform_utils.h"
#include "services/chain/chain.h"
#include "services/configuration/configuration.h"
#include "zentara/layer_test.h"
#include "zentara/nft/nft_downloads.h"
#include "zentara/nft/zentara_calls_controller.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kPlayer[] = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

// The calls controller alone.
class RefreshTest : public LayerTest {
protected:
    // The recorders below are member initialisers and run before this body, so they listen before
    // the controller exists.
    explicit RefreshTest(const std::vector<std::string>& services = {"chain"}) : LayerTest(services) {
        Object::Create("root")->Add<ZentaraCallsController>()->Init();
        LayerEvents().refreshFailed.Add(&listener, [this] { ++failures; });
    }

    // Runs a whole pass, and gives the ids that it found.
    std::vector<std::string> Refresh(const std::function<void()>& meanwhile = [] {}) {
        // Emptied in place, because the listener holds the same vector. The counts are not cleared
        // and add up over several passes.
        refreshed->clear();
        // The search begins at the present end of the log, or the closing line of an earlier pass
        // would end the wait at once.
        size_t from = Logged().size();
        LayerEvents().walletConnectedToPolygon.Raise(kPlayer);
        // Runs after the connection is raised and before the wait, so whatever it does meets a
        // pass that has just begun.
        meanwhile();
        Await([&] { return Logged().find("Cancellation disposed", from) != std::string::npos; });
        std::vector<std::string> ids;
        for (const NftRecords& records : *refreshed) {
            for (const NftRecord& record : records) ids.push_back(record->nftId);
        }
        return ids;
    }

    std::shared_ptr<std::vector<NftRecords>> refreshed = Record(LayerEvents().nftDatasRefreshed);
    std::shared_ptr<std::vector<int>> counts = Record(LayerEvents().walletNftCountReceived);
    int failures = 0;
};

TEST_F(RefreshTest, FindsTheUsableNftsPastDeadEndpoints) {
    // Token 500 was born only a second ago. It is part of the count of 4 but not of the three
    // usable ids.
    sandbox.Call("chain.mint", kPlayer, "500", sandbox.Url("/nft/7.json"),
                 TolvarPlatformUtils::ToUnixTimeMilliseconds(UtcNow()) - 1000);
    // The first endpoint cannot be reached and the second refuses with 429, so the calls have to
    // end up at the third, "2".
    GetConfiguration().rpcUrls[0] = "https://127.0.0.1:1/";
    sandbox.Override("/chain/1", {{"status", 429}});

    ASSERT_THAT(Refresh(), ElementsAre("7", "21", "108"));
    EXPECT_THAT(*counts, ElementsAre(4));
    const NftData& maple = *refreshed->at(0)[0];
    EXPECT_EQ(maple.name, "Maple");
    EXPECT_EQ(maple.ownerAddress, kPlayer);
    EXPECT_TRUE(maple.nftTexture);
    // One refusal is enough: later calls do not go back to this endpoint.
    EXPECT_EQ(sandbox.Requests("/chain/1").size(), 1u);
    EXPECT_THAT(Each(sandbox.Received("chain"), "endpoint"), testing::Each("2"));
}

TEST_F(RefreshTest, AHostileDocumentCostsItsNftAndAHostilePictureOnlyItself) {
    const char* hugePicture =
        "89504e470d0a1a0a0000000d49484452"
        "00004000"
        "00004000"
        "0806000000"
        "00000000"
        "0000000049444154";
    const Json toPlainHttp = {{"status", 302}, {"headers", {{"Location", "http://127.0.0.1:1/"}}}};
    // 16 << 20 is 16 MiB of zeros, which gzip shrinks to a small download.
    const Json bomb = {{"zeros", 16 << 20}, {"encoding", "gzip"}};
    const std::pair<Json, Json> attacks[] = {
        {{{"body", "<html>"}}, {{"hex", hugePicture}}},
        {{{"body", std::string(100000, '[') + std::string(100000, ']')}}, {{"half", true}}},
        {toPlainHttp, toPlainHttp},
        {bomb, bomb},
    };
    sandbox.Call("chain.mint", kPlayer, "666", "file:///etc/passwd");
    for (const auto& [document, picture] : attacks) {
        sandbox.Restore();
        sandbox.Override("/nft/7.json", document);
        sandbox.Override("/nft/21.png", picture);
        // Token 7 loses its document and drops out. Token 21 loses only its picture and stays,
        // without a texture.
        ASSERT_THAT(Refresh(), ElementsAre("21", "108"));
        EXPECT_FALSE(refreshed->at(0)[0]->nftTexture);
        EXPECT_TRUE(refreshed->at(0)[1]->nftTexture);
        // The two errors belong to token 7's document and to token 666; the failed picture logs
        // none.
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(HasSubstr("/nft/7.json"), HasSubstr("Unsupported protocol, URL:file:")));
    }
    EXPECT_EQ(failures, 0);
}

TEST(NftMetadata, FillsOnlyWhatADocumentMaySay) {
    // Keys match in any case, so "NAME" counts. Ids, owner, balance and reward fields are ignored,
    // since a document must not decide them, and a text field given an object or null stays empty.
    NftRecord record = ParseNftMetadata(R"({"NAME": "Maple", "description": {"a": 1}, "image": null, "NftId": "1",
        "OwnerAddress": "0xthief", "NftBalance": "99", "Rewardable": true, "RemainingRewardWindow": 5,
        "attributes": [{"Trait_Type": "Age", "value": 2.5}, 7]})");
    EXPECT_EQ(record->name, "Maple");
    // Joined, so that one comparison shows all four to be empty.
    EXPECT_EQ(record->description + record->image + record->nftId + record->ownerAddress, "");
    EXPECT_EQ(record->nftBalance, "0");
    EXPECT_FALSE(record->rewardable || record->remainingRewardWindow);
    EXPECT_EQ(record->attributes.at(0).traitType + " " + record->attributes.at(0).value, "Age 2.5");
}

// Answers each method with a fixed text.
struct ScriptedChain : IChain {
    Task<std::string> Call(ContractCall call) override {
        // Recorded before the first wait, so a call that is cancelled later still counts.
        calls.push_back(call);
        // Takes at least one frame, which gives a test the chance to step in between calls.
        co_await NextFrame();
        if (delays.contains(call.method)) co_await Seconds(delays.at(call.method));
        // A method without a reply throws here instead of returning an empty text.
        co_return replies.at(call.method);
    }

    std::map<std::string, std::string> replies;
    std::map<std::string, double> delays;
    std::vector<ContractCall> calls;
};

class ScriptedRefreshTest : public RefreshTest {
protected:
    ScriptedRefreshTest() : RefreshTest({"gamedata"}) {
        Services::Provide<IChain>(chain);
        // Six different names, so that the calls show which endpoint each try went to.
        GetConfiguration().rpcUrls = {"0", "1", "2", "3", "4", "5"};
        sandbox.Override("/nft", {{"body", "{}"}});
        Script({});
    }

    void Script(std::map<std::string, std::string> replies) {
        // insert keeps entries that are already there, so the caller's replies win over these
        // defaults, which describe a wallet with the single unlocked NFT 7.
        replies.insert({{"getAssociationCount", "1"},
                        {"getAssociationByAddressIndex", "7"},
                        {"gameplayLock", "0"},
                        {"items", R"({"DOB": "5"})"},
                        {"tokenURI", sandbox.Url("/nft")},
                        {"ownerOf", kPlayer}});
        chain->replies = replies;
        chain->calls.clear();
    }

    std::shared_ptr<ScriptedChain> chain = std::make_shared<ScriptedChain>();
};

TEST_F(ScriptedRefreshTest, ACallThatKeepsFailingFailsThePassAfterSixEndpoints) {
    for (const char* method :
         {"getAssociationCount", "getAssociationByAddressIndex", "gameplayLock", "items", "ownerOf"}) {
        Script({{method, "Timeout"}});
        failures = 0;
        Refresh();
        // A multiset, because a set would hide an endpoint that was tried twice.
        std::multiset<std::string> endpoints;
        for (const ContractCall& call : chain->calls) {
            if (call.method == method) endpoints.insert(call.rpcUrl);
        }
        EXPECT_THAT(endpoints, ElementsAre("0", "1", "2", "3", "4", "5")) << method;
        EXPECT_EQ(failures, 1) << method;
        EXPECT_TRUE(refreshed->empty()) << method;
    }
}

TEST_F(ScriptedRefreshTest, ADisconnectionEndsThePassInSilenceWheneverItComes) {
    // With 0 the wallet disconnects in the very frame it connected; each further round lets the
    // pass get one frame further.
    for (int frames = 0; frames < 5; ++frames) {
        Refresh([&] {
            for (int frame = 0; frame < frames; ++frame) Step();
            LayerEvents().walletDisconnected.Raise(kPlayer);
        });
        EXPECT_TRUE(refreshed->empty()) << frames;
    }
    EXPECT_EQ(failures, 0);

    Script({});
    // Other events must leave a running pass alone. Six calls are one pass over one NFT, so it was
    // not started again either.
    EXPECT_THAT(Refresh([] { LayerEvents().rewardsForLevelReceived.Raise("2.00", "1.00"); }), ElementsAre("7"));
    EXPECT_EQ(chain->calls.size(), 6u);
}

TEST_F(ScriptedRefreshTest, AWalletThatConnectsAgainDoesNotWaitForTheCancelledPass) {
    sandbox.Override("/hanging", {{"hang", true}});
    Script({{"tokenURI", sandbox.Url("/hanging")}});
    LayerEvents().walletConnectedToPolygon.Raise(kPlayer);
    // The first pass has to be stuck in its download before the wallet goes, or there would be
    // nothing to wait for.
    Await([&] { return !sandbox.Requests("/hanging").empty(); });
    LayerEvents().walletDisconnected.Raise(kPlayer);

    Script({});
    EXPECT_THAT(Refresh(), ElementsAre("7"));
}

TEST_F(ScriptedRefreshTest, AnNftWhoseLockEndsWhileItsItemIsReadIsUsable) {
    // Born 9 seconds ago with a lock of 10, the NFT is still locked when its item is requested.
    // The answer takes 2 seconds, so its age is then 11 and the lock is over.
    int64_t bornAt = TolvarPlatformUtils::ToUnixTimeMilliseconds(UtcNow()) - 9000;
    Script({{"gameplayLock", "10"}, {"items", fmt::format(R"({{"dob": "{}"}})", bornAt)}});
    chain->delays["items"] = 2;
    EXPECT_THAT(Refresh(), ElementsAre("7"));
}

TEST_F(ScriptedRefreshTest, AnEmptyWalletIsOnlyCounted) {
    Script({{"getAssociationCount", "0"}});
    Refresh();
    // The count is still announced, but there is neither a list nor a failure.
    EXPECT_THAT(*counts, ElementsAre(0));
    EXPECT_TRUE(refreshed->empty());
    EXPECT_EQ(failures, 0);
}

TEST_F(ScriptedRefreshTest, AWalletsAssociationsAreMatchedWhole) {
    Script({{"getAddressAssociations", R"(["7","21"])"}});
    ZentaraContractMethods contract;
    EXPECT_TRUE(Finish(contract.HasNft(kPlayer, "21")));
    // "2" is part of "21", so a plain text search would wrongly find it.
    EXPECT_FALSE(Finish(contract.HasNft(kPlayer, "2")));
}

}  // namespace
}  // namespace vestiq
