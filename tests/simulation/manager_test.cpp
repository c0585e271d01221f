/*
 * Tests how a manager carries money from the tills to the vault, both walking a real tour and
 * taking many full loads in one step. The tests fill two tills, tick the business or the manager
 * itself, and compare tills, bag and store as one tuple, so that money lost or doubled on the way
 * shows.
 */
#include "simulation/fixture.h"

namespace vestiq {
namespace {

// Capacity 100; 2 s from stop to stop, 1 s at a till and 3 s at the vault.
class ManagerTest : public SimulationTest {
protected:
    ManagerTest() {
        CloseDoors();
        Open(2);
    }

    void Fill(double first, double second) {
        TillAt(0)->SetMoney(first);
        TillAt(1)->SetMoney(second);
    }

    void ReachVault() {
        // 2 s out, 1 s at the first till, 2 s on, 1 s at the second and 2 * 2 s back make 10 s:
        // the manager has just arrived, with the 3 s at the vault still to come.
        business->Tick(10);
        ASSERT_EQ(manager->CurrentState(), Manager::State::Totalling);
    }

    auto Money() const { return std::tuple(TillAt(0)->Money(), TillAt(1)->Money(), manager->Money(), store->Money()); }
};

TEST_F(ManagerTest, FillsTheBagFromTillToTillAndBanksIt) {
    Fill(80, 80);
    ReachVault();
    EXPECT_EQ(Money(), std::tuple(0.0, 60.0, 100.0, 0.0));
    business->Tick(3);
    EXPECT_EQ(Money(), std::tuple(0.0, 60.0, 0.0, 100.0));
}

TEST_F(ManagerTest, ABoostThatEndsOnTheWayPutsNothingBack) {
    tutorial.toLearn.erase(Lesson::Trends);
    TillAt(1)->SetItem(ItemAt(0));
    manager->BoostTimer().Start(4, "");
    Fill(75, 20);
    ASSERT_EQ(Money(), std::tuple(150.0, 40.0, 0.0, 0.0));
    ReachVault();
    // The boosted bag took 150, more than the plain 100. Once the boost is over the surplus stays
    // in it, and the second till's 40 is left for later.
    EXPECT_EQ(Money(), std::tuple(0.0, 40.0, 150.0, 0.0));
}

TEST_F(ManagerTest, AtTheVaultFullLoadsOfEveryTillGoInOneStep) {
    ReachVault();
    EXPECT_EQ(manager->GetTick(100), 100);
    Fill(250, 1000);
    // Full loads are counted: 250 gives two and keeps 50, while 1000 gives the six that time
    // allows and keeps 400.
    EXPECT_EQ(manager->GetTick(100), 96);
    manager->Tick(96);
    // Two trips of 8 s to the first till leave time for six of 12 s to the second.
    EXPECT_EQ(Money(), std::tuple(50.0, 400.0, 0.0, 800.0));
}

TEST_F(ManagerTest, PartOfALoadNeedsARealTour) {
    ReachVault();
    Fill(50, 300);
    EXPECT_EQ(manager->GetTick(100), 3);
}

TEST_F(ManagerTest, TheFirstOneWaitsForATutorialAndIsNotPutOffByBeingStartedAgain) {
    struct Mentor : IOnboarding {
        bool StartsFirstManager() const override { return true; }
    };
    // Provided before the rebuild, so that the new business meets this onboarding when it would
    // start its first manager.
    Provide<IOnboarding, Mentor>();
    Rebuild();
    Play(1);
    EXPECT_EQ(manager->CurrentState(), Manager::State::Idle);
    manager->StartWorking();
    manager->StartWorking();
    EXPECT_EQ(manager->CurrentState(), Manager::State::Travelling);
}

}  // namespace
}  // namespace vestiq
