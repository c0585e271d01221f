/*
 * Holds the balance of the real game data to its targets by letting a simulated player play it.
 * The first test plays two hours and checks when milestones fall, the second compares ways of
 * playing from one save, and the last checks the built-in records themselves. A failure here
 * usually means that a number in the game data has moved the pace.
 */
#include <set>

#include "balance/playthrough.h"
#include "content/game_data/built_in.h"
#include "simulation/records/upgrade_data_object.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Optional;

// The promises of docs/balancing.md that the first two hours can show; vestiq-balance measures the weeks after.
TEST(EconomyTest, TheFirstSittingKeepsItsPace) {
    LogCapture log;
    Playthrough run = PlayOneSitting({}, 2 * kHour);
    // TimeOf gives nothing for a milestone that was not reached, and Optional fails on that as
    // well as on a late one.
    EXPECT_THAT(run.TimeOf("first sale"), Optional(Le(20)));
    EXPECT_THAT(run.TimeOf("second till"), Optional(Le(2 * kMinute)));
    EXPECT_THAT(run.TimeOf("3 tills and 3 items"), Optional(Le(15 * kMinute)));
    EXPECT_THAT(run.TimeOf("Greengrocer prestige 1"), Optional(AllOf(Ge(40 * kMinute), Le(90 * kMinute))));
    // A milestone never reached counts as a whole day, which is later than the run can last.
    EXPECT_LT(run.TimeOf("5 tills and 5 items").value_or(kDay), run.TimeOf("Greengrocer prestige 1"));
    EXPECT_THAT(run.TimeOf("Bakery opens"), Optional(Le(2 * kHour)));
    EXPECT_LE(run.longestWithNothingToBuy, kMinute);
    EXPECT_THAT(run.bottlenecks, Each(Gt(2 * kMinute)));

    // The Bakery has an early game of its own, though the Greengrocer could pay for much of it at once.
    ASSERT_EQ(run.openings.size(), 1u);
    const Playthrough::Opening& bakery = run.openings.front();
    // Here a missing third entry passes: being slow to a fourth till and item is what the check
    // wants.
    EXPECT_GE(bakery.rows.size() > 2 ? bakery.rows[2] : kDay, kEarlyGame) << "its fourth till and item";
    EXPECT_LE(bakery.boughtAtOnce, 0.25);
    EXPECT_LE(bakery.longestWithoutBuying, 5 * kMinute);
    EXPECT_GE(bakery.share, 0.25);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST(EconomyTest, WatchingSellsAboutAsMuchAsBeingAwayAndTheTrendsAreWorthFollowing) {
    // Both comparisons start from this save, so they differ only in how play goes on.
    std::string save = PlayOneSitting({}, 20 * kMinute).save;
    EXPECT_NEAR(WatchedToAway({}, save), 1, 0.25);
    EXPECT_GT(FollowingToIgnoring({}, save), 1.5);
}

using BuiltInRecordsTest = WorldTest;

TEST_F(BuiltInRecordsTest, PassTheChecksThatADownloadMustAndOfferEveryKindOfUpgradeAndBoost) {
    RegisterGameData();
    Business::BeforeFirstScene();
    for (const auto& record : BuiltIns().All()) EXPECT_NO_THROW(record->Check()) << record->Id();

    std::set<UpgradeType> upgrades;
    for (const auto& upgrade : BuiltIns().AllOf<UpgradeDataObject>()) upgrades.insert(upgrade->upgradeType);
    EXPECT_EQ(upgrades.size(), kUpgradeTypes);
    // A set merges boosts that differ only in length or strength, leaving the distinct pairs of
    // type and permanence.
    std::set<std::pair<BoostType, bool>> boosts;
    auto catalogue = BuiltIn<BoostsData>("boosts");
    for (const auto& boost : catalogue->boosts) boosts.emplace(boost->boostType, boost->IsPermanent());
    EXPECT_EQ(boosts.size(), 6u);
}

}  // namespace
}  // namespace vestiq
