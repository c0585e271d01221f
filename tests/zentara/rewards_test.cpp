/*
 * Checks how a data pass fills in balances and reward windows, and how a completed level turns
 * into a reward. The constructor logs in and records each reward as text. A raised
 * nftDatasRefreshed starts a pass, while levelCompleted starts a later balance check for the
 * selected NFT, whose result is compared with the balance known before. Some tests delay or
 * withhold replies to make the two overlap or run out of time.
 */
#include "services/settings/settings.h"
#include "zentara/layer_test.h"
#include "zentara/zentara_event.h"

namespace vestiq {
namespace {

using testing::ElementsAre;

class RewardsTest : public LayerTest {
protected:
    RewardsTest() {
        LaunchAndLogIn();
        // Waits for the session's first event, so that it cannot use up a reply that a test
        // overrides.
        Events(1);
        LayerEvents().rewardsForLevelReceived.Add(
            &listener, [this](auto current, auto earned) { rewards.push_back(earned + " to " + current); });
    }

    static NftRecord Nft(const std::string& id) { return std::make_shared<NftData>(NftData{.nftId = id}); }

    void RunDataPass(const NftRecords& records) {
        updated->clear();
        completed->clear();
        LayerEvents().nftDatasRefreshed.Raise(records);
        // Done when each record was updated and the end was announced; an empty list needs only
        // the latter.
        Await([&] { return updated->size() == records.size() && !completed->empty(); });
    }

    // The back end's own rewards are left out: the level is not reported to it.
    void CheckReward(const std::string& id, const Json& balance) {
        sandbox.Call("partner.setBalance", id, balance);
        size_t from = Logged().size();
        LayerEvents().levelCompleted.Raise(1);
        // Covers the five seconds between a completed level and its check; the wait below is for
        // the answer.
        Run(5);
        Await([&] { return Logged().find("Token Balance Request Succeeded", from) != std::string::npos; });
    }

    std::shared_ptr<std::vector<NftRecord>> updated = Record(LayerEvents().nftDataUpdated);
    std::shared_ptr<std::vector<NftRecords>> completed = Record(LayerEvents().allNftDatasUpdateCompleted);
    std::vector<std::string> rewards;
};

TEST_F(RewardsTest, ADataPassFillsBalancesAndWholeMinutes) {
    // Seconds become minutes cut towards zero: 90 gives 1, 59 gives 0 and -120 gives -2. Only a
    // window above zero is rewardable, and a negative or unreadable balance becomes 0.
    const std::tuple<std::string, Json, int, std::string> cases[] = {
        {"1", "12.5", 90, "12.5 1 true"}, {"2", "-3", 59, "0 0 false"}, {"3", "plenty", -120, "0 -2 false"}};
    NftRecords records;
    for (const auto& [id, balance, seconds, expected] : cases) {
        sandbox.Call("partner.setBalance", id, balance);
        sandbox.Call("partner.setWindow", id, seconds);
        records.push_back(Nft(id));
    }
    RunDataPass(records);
    for (size_t i = 0; i < records.size(); ++i) {
        const NftData& nft = *records[i];
        EXPECT_EQ(fmt::format("{} {} {}", nft.nftBalance, nft.remainingRewardWindow, nft.rewardable),
                  std::get<3>(cases[i]));
    }
}

TEST_F(RewardsTest, ACompletedLevelEarnsFiveSecondsLater) {
    NftRecord nft = Nft("7");
    // The pass makes the old balance known; without it there would be nothing to compare with. It
    // is 10, as 12.50 less 2.50 shows.
    RunDataPass({nft});
    LayerEvents().nftTileSelected.Raise(nft);
    ZentaraEvent::OnLevelCompleted(1, 0);
    // Just short of the five seconds, so no new balance may be logged yet.
    Run(4.9);
    EXPECT_FALSE(HasLogged("qexBalance:12.5"));
    Await([&] { return !rewards.empty(); });
    EXPECT_THAT(rewards, ElementsAre("2.50 to 12.50"));
}

TEST_F(RewardsTest, OnlyAChangeFromAKnownBalanceIsAReward) {
    LayerEvents().nftTileSelected.Raise(Nft("7"));
    // The first balance only becomes known, and "100000000.0" is the same amount. "many" is
    // skipped without being remembered, so the last step counts from 100000000.25 and gives -1.00.
    // A float could not hold the quarter at this size.
    for (const char* balance : {"100000000", "100000000.0", "100000000.25", "many", "99999999.25"})
        CheckReward("7", balance);
    EXPECT_THAT(rewards, ElementsAre("0.25 to 100000000.25", "-1.00 to 99999999.25"));
}

TEST_F(RewardsTest, ARewardCheckAndADataPassEachTakeTheirOwnAnswer) {
    NftRecord selected = Nft("7");
    RunDataPass({selected});
    LayerEvents().nftTileSelected.Raise(selected);
    sandbox.Call("partner.setBalance", "7", 11);
    sandbox.Call("partner.setBalance", "21", 50);
    sandbox.Override("/rpc", {{"delay", 300}, {"times", 1}});
    LayerEvents().levelCompleted.Raise(1);
    // Stops a tenth of a second before the check is due, so that its request and those of the pass
    // overlap.
    Run(4.9);

    NftRecord other = Nft("21");
    // The pass asks for "7" as well, under another record, so its answer could be mistaken for
    // that of the reward check.
    LayerEvents().nftDatasRefreshed.Raise({other, Nft("7")});
    Await([&] { return !rewards.empty() && other->balanceFetched; });
    EXPECT_THAT(rewards, ElementsAre("1.00 to 11.00"));
    EXPECT_EQ(other->nftBalance, "50");
}

TEST_F(RewardsTest, APassEndsOnItsBudgetAndMissesASelectionThatIsGone) {
    bool gone = false;
    // True only if the selection is reported gone before the pass announces its end, so this
    // checks the order too.
    LayerEvents().selectedNftGone.Add(&listener, [&] { gone = completed->empty(); });
    LayerEvents().nftTileSelected.Raise(Nft("sold"));
    EXPECT_EQ(Settings().GetString("key-zentara-selected-nft-id"), "sold");
    sandbox.Override("/rpc", {{"hang", true}});
    LayerEvents().nftDatasRefreshed.Raise({Nft("1"), Nft("2")});
    // No balance ever arrives. The pass must still be open after 499 frames and end with the
    // 500th, however many NFTs are unanswered.
    for (int poll = 0; poll < 499; ++poll) Step();
    EXPECT_TRUE(completed->empty());
    Step();
    EXPECT_EQ(completed->size(), 1u);
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace vestiq
