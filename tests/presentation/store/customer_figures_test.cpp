/*
 * Follows customers, thieves and VIPs as figures in the location and compares what is seen with
 * what the simulation did. Tests admit a customer or create a thief, run frames until the state
 * they need, then look at the figure, its hud or the store's money. References to customers and
 * figures turn false once these are gone, and several checks rely on that. The last test leaves a
 * full store running for five minutes and watches for collisions and for visitors who never leave.
 */
#include "presentation/figures/customer_hud.h"
#include "presentation/store/location_fixture.h"
#include "simulation/money_formatter.h"

namespace vestiq {
namespace {

class CustomerFiguresTest : public LocationTest {
protected:
    // One who waits at the apples for the tutorial, and so keeps still.
    Ref<Customer> Thief() {
        tutorial.running = {Lesson::Thief};
        customers->CreateThief();
        // The newest customer is the last child, so this must come straight after the thief is
        // created.
        auto thief = customers->CustomersContainer()->Children().back()->Get<Customer>();
        Run(30);
        return thief;
    }

    // Both halves are checked, since the lamp that is on and the one that is off are separate
    // objects.
    bool AlarmIsOn() const { return grocer.view->alarmsOn[0]->IsActive() && !grocer.view->alarmsOff[0]->IsActive(); }
};

// The revenue bonus triples the reward, and what shows is what was paid.
TEST_F(CustomerFiguresTest, AnArrestPaysOnceAndShowsWhatItPaid) {
    Patch("store-balance", R"({"thiefRewardFactorVariance": 0.5})");
    store->DoActivateRewardedVideoBonus();
    auto thief = Thief();
    auto figure = FigureOf(thief);
    Vec2 body = OnScreen(figure->GetObject(), kUp);
    EXPECT_TRUE(AlarmIsOn());
    // Pressing for 0.3 seconds is not a tap, so it must not arrest anyone.
    Hold(body, 0.3);
    EXPECT_EQ(store->Money(), 0);

    Tap(body);
    double reward = store->Money();
    // The reward varies, so there is only a lower bound: at least 25 before the bonus triples it.
    EXPECT_GE(reward, 3 * 25);
    Tap(body);
    // A second tap and a direct call both come too late, and neither may pay again or report the
    // thief again.
    figure->Arrest();
    EXPECT_EQ(store->Money(), reward);
    EXPECT_THAT(tutorial.events, testing::Contains(OnboardingEvent::ThiefCaught).Times(1));

    Run(0.8);
    EXPECT_FALSE(thief || figure || AlarmIsOn());
    // The floating sum is found by its place among the roots, second from the end, so another
    // object created after it would upset this line.
    Ref<Object> floating = world.Roots()[world.Roots().size() - 2];
    EXPECT_EQ(floating->GetInChildren<Text>()->Value(), FormatMoney("${0:$}", reward));
    Run(3);
    EXPECT_FALSE(floating);
}

// A gold VIP's order of 20 times 5, doubled by the best setup and again by a prestige.
TEST_F(CustomerFiguresTest, AVIPsSaleShowsWhatItBringsTheStore) {
    Patch("customers", R"({"goldVIPEntourage": 0})");
    store->ResetStore();
    tutorial.toLearn.clear();
    customers->CreateVIP();
    // Stops in the very frame the till takes its money, while the floating sum is still there, and
    // gives up after 1200 steps of 0.1 seconds.
    for (int frame = 0; frame < 1200 && TillAt(0)->Money() == 0; ++frame) Step(0.1f);
    // The till holds 20 x 5 x 2 = 200, without the prestige. The text must show the 400 that reach
    // the store.
    ASSERT_EQ(std::pair(TillAt(0)->Money(), store->EarningBonus()), std::pair(200.0, 2.0));
    std::vector<std::string> shown;
    for (const auto& root : world.Roots()) {
        for (const auto& text : root->GetAllInChildren<Text>()) shown.push_back(text->Value());
    }
    EXPECT_THAT(shown, testing::Contains("$400"));
}

TEST_F(CustomerFiguresTest, TheAlarmRingsUntilTheLastThiefIsGone) {
    auto first = Thief(), second = Thief();
    TapSign(FigureOf(first)->Get<CustomerHud>()->button);
    Run(1);
    // Both thieves stand at the same spot, so the tap may hit either of them. What matters is that
    // exactly one is left.
    ASSERT_NE(static_cast<bool>(first), static_cast<bool>(second));
    EXPECT_TRUE(AlarmIsOn());
    FigureOf(first ? first : second)->Arrest();
    Run(1);
    EXPECT_FALSE(AlarmIsOn());
}

TEST_F(CustomerFiguresTest, ABubbleSaysWhyACustomerLeaves) {
    Open(2);
    // Both tills now sell the first item, so a customer who wants the second finds nobody to sell
    // it.
    TillAt(1)->SetItem(ItemAt(0));
    for (int item : {0, 1}) {
        auto customer = Admit(item);
        RunUntil(customer, Customer::State::Leaving);
        Step();
        auto hud = FigureOf(customer)->Get<CustomerHud>();
        EXPECT_EQ(hud->cross->IsActiveInScene(), item == 1);
        // The one who was served leaves with an empty bubble, the other with the missing item
        // crossed out.
        EXPECT_EQ(hud->image->GetSprite(), item == 1 ? EmojiSprite("🍌") : nullptr);
    }
}

TEST_F(CustomerFiguresTest, PeopleWalkOnThroughTimeThatPassesWithoutFrames) {
    // A sale of this length keeps the customer at the till for the whole test.
    Patch("items", R"({"saleTime": {"b": {"b": 1000}}})");
    auto customer = Admit();
    Step();
    // Forty seconds pass in the simulation with no frame drawn. The figure then has to be at its
    // place in the queue almost at once, not still on its way there.
    for (int second = 0; second < 40; ++second) business->Tick(1);
    Run(0.05);
    ASSERT_TRUE(customer->GetTill());
    EXPECT_LT(glm::distance(FigureOf(customer)->GetObject()->Position(), grocer.tills[0]->queue->Child(0)->Position()),
              0.1f);
}

// With the queue full, the rest are sent to places of their own in a line, and move up when one ahead goes.
TEST_F(CustomerFiguresTest, ThoseTheQueueCannotTakeLineUpAndMoveUp) {
    // One place in the queue and a very long sale keep the till full, so the three who come later
    // have to wait.
    Patch("store-balance", R"({"tillCapacity": {"b": 1}})");
    Patch("items", R"({"saleTime": {"b": {"b": 500}}})");
    Open(1);
    CloseDoors();
    RunUntil(Admit(), Customer::State::Queueing);
    std::vector<Ref<Customer>> waiting{Admit(), Admit(), Admit()};
    auto hasNoTill = [](const auto& customer) {
        return customer->CurrentState() == Customer::State::TravellingToWait ||
               customer->CurrentState() == Customer::State::Waiting;
    };
    // They arrive at different times, and would give up before the last came.
    for (int frame = 0; frame < 3600 && !std::ranges::all_of(waiting, hasNoTill); ++frame) {
        Step();
        for (const auto& customer : waiting) customer->GetTimer("wait")->Stop();
    }
    ASSERT_TRUE(std::ranges::all_of(waiting, hasNoTill));

    Ref<Object> line = grocer.tills[0]->line;
    auto placeOf = [&](const Ref<Customer>& customer) {
        // Looks at where a figure is heading, not at where it stands, so the answer is right while
        // it is still walking. A destination off the line gives -1.
        Vec3 to = FigureOf(customer)->Agent()->Destination();
        for (int place = 0; place < line->ChildCount(); ++place)
            if (glm::distance(to, line->Child(place)->Position()) < 0.05f) return place;
        return -1;
    };
    // The order of arrival may differ from that of admission, so the three are sorted by place
    // before their places are checked.
    std::ranges::sort(waiting, {}, placeOf);
    for (int place = 0; place < 3; ++place) EXPECT_EQ(placeOf(waiting[place]), place);

    // Restarts the timer that was stopped above, with a short time, so that only the first in line
    // gives up. The places behind it must then close up, from 1 to 0 and from 2 to 1.
    waiting[0]->GetTimer("wait")->Start(0.1, "finished_waiting");
    Run(0.5);
    ASSERT_EQ(waiting[0]->CurrentState(), Customer::State::Leaving);
    EXPECT_EQ(placeOf(waiting[1]), 0);
    EXPECT_EQ(placeOf(waiting[2]), 1);
}

// Everything is open, there are more customers than tills, and thieves and VIPs come and go.
TEST_F(CustomerFiguresTest, InABusyStoreNobodyWalksThroughFurnitureOverlapsInAQueueOrSticks) {
    constexpr float kStep = 0.1f;
    constexpr double kWatched = 300;
    constexpr double kLongestVisit = 150;
    tutorial.toLearn.clear();
    Open(kTillsPerStore);
    Patch("customers", R"({"customersPerSecond": 1.2})");
    Patch("items", R"({"saleTime": {"b": {"b": 5}}})");
    customers->CustomerTimer().Stop();
    // Collected once before the loop, with hidden obstacles included, so anything that is switched
    // on later is covered as well.
    std::vector<Bounds> furniture;
    for (const auto& obstacle : grocer.view->GetObject()->GetAllInChildren<Obstacle>(Inactive::Include))
        furniture.push_back(obstacle->WorldBounds());

    std::vector<std::pair<Ref<Customer>, double>> present;
    int pairs = 0, brushes = 0;
    for (double now = 0; now < kWatched; now += kStep) {
        Step(kStep);
        for (const auto& agent : NavigationAgent::Running()) {
            Bounds body = Bounds::Standing({0.2f, 1, 0.2f}, agent->GetObject()->Position());
            ASSERT_TRUE(std::ranges::none_of(furniture, [&](const Bounds& box) { return box.Overlaps(body); })) << now;
        }
        for (const auto& till : store->Tills()) {
            std::vector<Vec3> standing;
            for (const auto& queued : till->GetObject()->Children()) {
                auto agent = queued->Get<Customer>()->Appearance()->Agent();
                // Someone still walking to a place may pass close to others. Only those who stand
                // still are compared, each with those found before.
                if (agent->IsWalking()) continue;
                for (Vec3 other : standing) {
                    ++pairs;
                    // Adds 1 for each pair that stands closer than 0.45.
                    brushes += glm::distance(other, agent->GetObject()->Position()) < 0.45f;
                }
                standing.push_back(agent->GetObject()->Position());
            }
        }
        // Goes on only every 100 steps, or ten seconds. The time is a sum of float steps and not
        // exact, so it is rounded to a whole step count first.
        if (std::lround(now / kStep) % 100 != 0) continue;
        // Everyone present is noted again each time, and those who have left are then removed. The
        // order is kept, so the front is the oldest sighting of someone still here: a customer
        // seen at 10 seconds and still present at 160 fails the test.
        customers->ForEachCustomer([&](Ref<Customer> customer) { present.emplace_back(customer, now); });
        std::erase_if(present, [](const auto& seen) { return !seen.first; });
        ASSERT_TRUE(present.empty() || now - present.front().second < kLongestVisit) << now;
    }
    EXPECT_GT(store->CustomersServed(), 120);
    // Guards against a test that passes because hardly anyone ever stood in a queue together.
    EXPECT_GT(pairs, 500);
    EXPECT_EQ(brushes, 0);
}

}  // namespace
}  // namespace vestiq
