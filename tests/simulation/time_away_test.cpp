/*
 * Checks that time spent away earns what live play would have earned, within a tolerance. The
 * fixture opens a store that is not held up by tills or manager, and the tests then compare sales,
 * takings or the welcome message after an absence with live play or with a rate worked out by
 * hand. Changes of demand, expiring bonuses, research, a slow manager, a clock set back and huge
 * numbers are each tried on the way.
 */
#include "simulation/fixture.h"
#include "simulation/ports/screens.h"

namespace vestiq {
namespace {

// Eight tills that keep up with their customers through every trend, and a manager who keeps up with them.
class TimeAwayTest : public SimulationTest {
protected:
    TimeAwayTest() {
        tutorial.toLearn.clear();
        Patch("customers", R"({"customersPerSecond": 0.5})");
        Open(8);
        manager->Upgrade(10);
    }

    // Counts customers and not money, so prices do not affect the comparison.
    double SalesPerSecond(double seconds, const std::function<void()>& pass) {
        int before = store->CustomersServed();
        pass();
        return (store->CustomersServed() - before) / seconds;
    }

    // With even demand, no bonus, and no customers on the floor, what a span is worth is known to the customer.
    void KeepDemandEven() {
        tutorial.toLearn = {Lesson::Trends};
        store->GetTrends()->Refresh();
    }
    // Each till gets an eighth of 0.5 customers a second, and till n sells n items at 5 * n. That
    // makes 2.5 * 204 / 8 = 63.75 a second.
    static constexpr double kEvenRate = 0.5 * 5 * (1 + 4 + 9 + 16 + 25 + 36 + 49 + 64) / 8;
};

TEST_F(TimeAwayTest, SellsAsMuchAsLivePlayWheneverThePlayerLeaves) {
    Play(60);
    double live = SalesPerSecond(kHour, [&] { Play(kHour); });
    for (double beforeChange : {0.0005, 0.05, 1.0, 3.0, 10.0, 31.0, 300.0, 595.0, 599.9, 601.0, 1000.0, 1799.0}) {
        for (double absence : {600.0, 8 * kHour, 365 * kDay}) {
            if (absence > kDay && beforeChange > 1) continue;
            // Stops 90 seconds early, and the live play then fills the floor and ends
            // `beforeChange` seconds before a change.
            business->Tick(store->GetTrends()->SecondsToRefresh() + 1800 - beforeChange - 90);
            Play(90);
            double away = SalesPerSecond(absence, [&] { Leave(absence); });
            EXPECT_NEAR(away / live, 1, 0.1) << absence << " s away, " << beforeChange << " s before a change";
        }
    }
}

TEST_F(TimeAwayTest, TheLastStretchIsLiveAndTheMoneyReachesTheVault) {
    auto& hud = Provide<IHud, FakeWelcome>();
    KeepDemandEven();
    business->SetTimeMultiplier(2);
    Leave(4 * kHour);
    // At double speed 4 hours count as 8.
    EXPECT_EQ(hud.away, 8 * kHour);
    EXPECT_NEAR(hud.earned / (kEvenRate * 8 * kHour), 1, 0.03);
    // At 0.5 customers a second, those who came within the last timeout are still on the floor.
    EXPECT_NEAR(customers->CustomersContainer()->ChildCount(), customers->Timeout() / 2, 1);
}

TEST_F(TimeAwayTest, WhatEndsOnTheWayCountsForTheTimeItRan) {
    KeepDemandEven();
    auto secondsEarned = [&](double absence) {
        double before = Takings();
        Leave(absence);
        return (Takings() - before) / kEvenRate;
    };
    customers->DoRunMarketingCampaign();
    // The campaign doubles the customers for 600 seconds, which is worth 600 more. Below, a triple
    // bonus for one hour adds two hours.
    EXPECT_NEAR(secondsEarned(3000), 3000 + 600, 50);
    store->DoActivateRewardedVideoBonus();
    EXPECT_NEAR(secondsEarned(3 * kHour), 3 * kHour + 2 * kHour, 500);

    // The last item's new price holds only once its research is over.
    Patch(
        "items",
        R"({"upgradeTime": {"b": {"b": 1500}}, "upgradeCost": {}, "price": {"a": {"b": 4000}, "b": {"a": 5, "b": 5}}})");
    ItemAt(7)->Upgrade(1);
    // Orders of 8 at 4000 more each bring 2000 a second, about 31 times the even rate, for the
    // 1500 seconds after the research.
    double gain = 4000 * 8 * 0.5 / 8 / kEvenRate;
    EXPECT_NEAR(secondsEarned(3000), 3000 + 1500 * gain, 50 * gain);
}

TEST_F(TimeAwayTest, ASlowManagerBanksNoMoreThanTheTripsAllow) {
    Patch("manager", R"({"capacity": {"b": 1}})");
    // With a capacity of 1 the money counts the trips, so the bounds stand for one trip in 36
    // seconds and one in 8.
    Leave(8 * kHour);
    EXPECT_GT(store->Money(), 8 * kHour / 36);
    EXPECT_LE(store->Money(), 8 * kHour / 8);
}

TEST_F(TimeAwayTest, AClockSetBackEarnsAndLosesNothing) {
    Play(60);
    auto before = std::pair(Takings(), business->Lifetime());
    Leave(-kDay);
    Restart(-kDay);
    EXPECT_EQ(std::pair(Takings(), business->Lifetime()), before);
}

TEST_F(TimeAwayTest, CountsStopAtTheLargestIntAndMoneyStaysANumber) {
    Patch("customers", R"({"customersPerSecond": 500})");
    Patch("items", R"({"saleTime": {"b": {"b": 0.01}}, "price": {"b": {"b": 1e299}}})");
    Patch("manager", R"({"capacity": {"b": 1e299}})");
    // This would be about 4.3 billion customers, twice what an int holds, and takings beyond the
    // largest double.
    business->Tick(100 * kDay - 1e4);
    EXPECT_EQ(store->CustomersServed(), std::numeric_limits<int>::max());
    EXPECT_EQ(customers->CustomersCreated(), std::numeric_limits<int>::max());
    Restart();
    EXPECT_EQ(store->Money(), kMostMoney);
}

}  // namespace
}  // namespace vestiq
