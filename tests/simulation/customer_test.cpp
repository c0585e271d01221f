/*
 * Plays customers, VIPs, thieves and the guard through the simulated store, and then checks how
 * trends shift demand. CustomerTest closes the doors, so that tests let in their own customers
 * with Admit and run frames until a state is reached. Takings then shows what was paid, in the
 * round numbers of the fixture's game data. A BareStoreView stands for the location being shown;
 * without one, customers go on but have no figure. The trend tests work on time alone and admit
 * nobody.
 */
#include "balance/bare_store_view.h"
#include "engine/navigation/navigation_agent.h"
#include "simulation/fixture.h"
#include "simulation/security_guard.h"

namespace vestiq {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using enum CustomerState;
using Reason = Customer::ELeavingReason;

class CustomerTest : public SimulationTest {
protected:
    CustomerTest() { CloseDoors(); }

    // The first customer found in the store, or null when there is none.
    Ref<Customer> First() const { return store->GetObject()->GetInChildren<Customer>(); }
};

TEST_F(CustomerTest, WalksToItsItemAndItsTillPaysAndLeaves) {
    auto view = BareStoreView::Watch(store);
    auto customer = Admit();
    auto figure = customer->Appearance();
    RunUntil(customer, WaitingToBeServed);
    EXPECT_EQ(customer->GetTill(), TillAt(0));
    EXPECT_LT(glm::distance(figure->GetObject()->Position(), view->PointFor(*customer, CustomerDestination::Queue)),
              0.2f);
    RunUntil(customer, Leaving);
    // Item 0 costs 5 and till 0 sells one at a time.
    EXPECT_EQ(Takings(), 5);
    Run(10);
    // Both references turn false once their objects are destroyed.
    EXPECT_FALSE(customer || figure);
}

TEST_F(CustomerTest, GoesOnWhenItsLocationIsLeftAndIsShownAgainOnReturn) {
    auto view = BareStoreView::Watch(store);
    auto customer = Admit();
    RunUntil(customer, TravellingToItem);
    // From here the customer has no figure to walk with and must get to the queue without one. The
    // second Watch has to give it a new figure midway.
    view->GetObject()->Destroy();
    RunUntil(customer, Queueing);
    EXPECT_FALSE(customer->Appearance());
    BareStoreView::Watch(store);
    RunUntil(customer, Leaving);
    EXPECT_TRUE(customer->Appearance());
    EXPECT_EQ(Takings(), 5);
}

TEST_F(CustomerTest, TakesTheLargestTillWithRoomAndGivesUpWhenThereIsNone) {
    Patch("store-balance", R"({"tillCapacity": {"b": 1}})");
    // A sale of 500 seconds keeps the first two customers at their tills, each of which has room
    // for one.
    Patch("items", R"({"saleTime": {"b": {"b": 500}}})");
    Open(2);
    // Both tills now sell item 0 and none sells item 1. Till 1 sells two at a time against one at
    // till 0, so it is chosen first.
    TillAt(1)->SetItem(ItemAt(0));
    for (int till : {1, 0}) {
        auto customer = Admit();
        RunUntil(customer, TravellingToTill);
        EXPECT_EQ(customer->TargetTill(), TillAt(till));
    }
    // For item 0 there are tills but no room, which is Wait; for item 1 there is no till. Both
    // customers leave from the item, never having set off for a till.
    for (auto [item, reason] : {std::pair(0, Reason::Wait), {1, Reason::NoTill}}) {
        auto customer = Admit(item);
        RunUntil(customer, Leaving);
        EXPECT_EQ(std::pair(customer->LeavingReason(), customer->CurrentDestination()),
                  std::pair(reason, CustomerDestination::Item));
    }
}

TEST_F(CustomerTest, ChangingATillsItemSendsItsQueueAwayUnserved) {
    // The sale must last long enough for the second customer to join the queue behind the first.
    Patch("items", R"({"saleTime": {"b": {"b": 20}}})");
    Open(2);
    auto front = Admit();
    RunUntil(front, WaitingToBeServed);
    auto next = Admit();
    RunUntil(next, Queueing);
    TillAt(0)->SetItem(ItemAt(1));
    // Only the front customer leaves at once; the one behind is still queueing and finds out in a
    // later frame.
    EXPECT_EQ(std::pair(front->CurrentState(), next->CurrentState()), std::pair(Leaving, Queueing));
    RunUntil(next, Leaving);
    EXPECT_EQ(next->LeavingReason(), Reason::WrongItem);
    EXPECT_EQ(Takings(), 0);
}

TEST_F(CustomerTest, AVipComesOnlyToAShownStoreWaitsForTheLessonAndPaysItsFactor) {
    customers->CreateVIP();
    // Without a view of the store, CreateVIP makes nobody.
    EXPECT_FALSE(First());
    BareStoreView::Watch(store);
    tutorial.running = {Lesson::VIP};
    customers->CreateVIP();
    auto vip = First();
    Run(60);
    EXPECT_THAT(tutorial.events, ElementsAre(OnboardingEvent::VIPFocus));
    EXPECT_EQ(tutorial.held, vip->Appearance());
    // The VIP is held for the lesson and has paid nothing. The 10 comes from the two of its
    // entourage, at 5 each.
    EXPECT_EQ(Takings(), 2 * 5);
    vip->PostOnboarding();
    Run(20);
    // Let go, the gold VIP pays 20 times the usual 5, so the total is 110.
    EXPECT_EQ(Takings(), 2 * 5 + 20 * 5);
}

TEST_F(CustomerTest, ThievesKeepComingOnceTheLessonIsLearntAndBuyNothing) {
    Patch("customers", R"({"thiefPeriod": 40, "thiefPeriodVariance": 0})");
    BareStoreView::Watch(store);
    int escapes = 0;
    auto listener = Object::Create("alarm")->Add<GameEventListener>();
    listener->response = {[&] { ++escapes; }};
    GetStoreEvents().thiefGone.RegisterListener(listener);
    // The thief lesson is still to be learnt, so this minute must add no escape to the count.
    Play(60);
    tutorial.toLearn.erase(Lesson::Thief);
    // Just short of three periods of 40 seconds, so two thieves get away. They count neither as
    // customers nor as takings.
    Play(119);
    EXPECT_EQ(std::tuple(escapes, Takings(), customers->CustomersCreated()), std::tuple(2, 0.0, 0));
    // The reward factor of 10 times a sale of 5.
    EXPECT_EQ(store->ThiefReward(), 50);
}

TEST_F(CustomerTest, TheGuardLeadsAThiefAwayInItsOwnTime) {
    auto view = BareStoreView::Watch(store);
    auto post = Object::Create("guard", view->GetObject());
    post->SetLocalPosition({0, 0, -10});
    post->Add<NavigationAgent>();
    auto guard = post->Add<SecurityGuard>();
    customers->CreateThief();
    auto thief = First();
    Step();
    // The thief stands still, so that the guard has a fixed place to walk to.
    thief->Halt();
    // Business time runs a hundred times faster, but the guard must not: after one second it is
    // still on its way.
    business->SetTimeMultiplier(100);
    guard->Arrest(thief);
    Run(1);
    EXPECT_EQ(guard->CurrentState(), SecurityGuard::State::TravellingToThief);
    Run(15);
    EXPECT_EQ(guard->CurrentState(), SecurityGuard::State::Idle);
    EXPECT_FALSE(thief);
    EXPECT_LT(glm::distance(post->LocalPosition(), Vec3(0, 0, -10)), 0.2f);
}

using TrendsTest = SimulationTest;

TEST_F(TrendsTest, AWindowComesBackEveryPeriod) {
    TrendDataObject trend;
    trend.period = 3600;
    trend.offset = 600;
    trend.duration = 1200;
    // The window is open from 600 to 1800 in each 3600. At 500 it opens in 100; at 700 it has 1100
    // left and opens next at 4200, in 3500; at 1800 it has just closed, and 4200 is 2400 away.
    for (auto [into, left, to] : {std::tuple(500, 0, 100), {700, 1100, 3500}, {1800, 0, 2400}}) {
        DateTime now = AddSeconds(UtcNow(), into);
        EXPECT_EQ(std::pair(trend.GetSecondsLeft(now), trend.GetSecondsTo(now)), (std::pair<double, double>(left, to)));
    }
}

TEST_F(TrendsTest, DemandIsEvenUntilTheLessonAndThenChangesOnTime) {
    auto trends = store->GetTrends();
    Open(2);
    // Two open items share the demand evenly, and the locked ones get none.
    EXPECT_THAT(trends->ItemProbabilities(), ElementsAre(0.5, 0.5, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(business->Stores()[1]->GetTrends()->ItemProbabilities(), Each(0));

    tutorial.toLearn.erase(Lesson::Trends);
    Open(8);
    for (int change = 0; change < 20; ++change) {
        std::vector<float> weights = trends->ItemWeights();
        const TrendDataObject& trend = trends->ActiveTrend().BuiltIn();
        EXPECT_THAT(weights, Contains(testing::Ge(1)).Times(testing::Ge(trend.minimumPositive)));
        EXPECT_NE(weights, trend.GetItemWeights(1, business->Now(), 8));
        // One second before the change is due, even an explicit Refresh must leave the weights
        // alone. Two seconds more take it past that moment, and the weights change with no Refresh
        // called here.
        business->Tick(trends->SecondsToRefresh() - 1);
        trends->Refresh();
        EXPECT_EQ(trends->ItemWeights(), weights);
        business->Tick(2);
        EXPECT_NE(trends->ItemWeights(), weights);
        // The announcement has to move along with each change and name the new time left.
        EXPECT_NEAR(announcements.due.at("Trends_0").second, trends->SecondsToRefresh(), 0.01);
    }
}

}  // namespace
}  // namespace vestiq
