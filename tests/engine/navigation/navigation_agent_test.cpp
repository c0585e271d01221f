/*
 * Walks agents through a room with a wall and checks their routes, timing and distance from each
 * other. The fixture lays a floor from -6 to 6 both ways and a wall across x -3 to 3, which leaves
 * a gap at either end. Agent places a walker and gives it a destination, after which tests step
 * the world and read its position.
 */
#include "engine/navigation/navigation_agent.h"

#include "support/world_test.h"

namespace vestiq {
namespace {

// A square room with a wall across its middle.
class NavigationAgentTest : public WorldTest {
protected:
    NavigationAgentTest() {
        auto room = Object::Create("room");
        room->Add<NavigationSurface>()->floors = {Bounds::Around({}, {12, 0, 12})};
        Object::Create("wall", room)->Add<Obstacle>(wall);
    }

    static Ref<NavigationAgent> Agent(Vec3 from, Vec3 to) {
        auto agent = Object::Create("agent")->Add<NavigationAgent>();
        agent->Warp(from);
        agent->SetDestination(to);
        return agent;
    }

    static Vec3 Where(Ref<NavigationAgent> agent) { return agent->GetObject()->Position(); }

    const Bounds wall = Bounds::Standing({6, 1, 1});
};

TEST_F(NavigationAgentTest, WalksRoundAWallAndArrivesOnTime) {
    auto agent = Agent({0, 0, -3}, {0, 0, 3});
    // Straight through the wall it would be 6; the way round its end is about 9.5.
    EXPECT_NEAR(agent->RemainingDistance(), 9.5, 0.5);
    // Half the distance per second makes a walk of two seconds, the 120 frames below. The distance
    // is checked before each step, so arriving early fails too.
    agent->SetSpeed(agent->RemainingDistance() / 2);
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_GT(agent->RemainingDistance(), 0);
        Step();
        ASSERT_FALSE(Bounds::Standing(Vec3(0.3f), Where(agent)).Overlaps(wall));
    }
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_LT(glm::distance(Where(agent), Vec3(0, 0, 3)), 1e-3);
}

TEST_F(NavigationAgentTest, StopsResumesAndCopesWithOddRequests) {
    // The destination lies inside the wall, which reaches from z -0.5 to 0.5, so it must be moved
    // back to the near side with room for the agent.
    auto agent = Agent({0, 0, -4}, {0, 0, -0.2f});
    EXPECT_LT(agent->Destination().z, -0.7f);
    agent->Stop();
    Run(1);
    EXPECT_EQ(Where(agent).z, -4);

    agent->Resume();
    // Even an endless speed must stop at the destination instead of passing it.
    agent->SetSpeed(std::numeric_limits<float>::infinity());
    Step();
    EXPECT_EQ(Where(agent), agent->Destination());

    // A point far off the floor leaves the agent with no distance to go.
    agent->SetDestination({500, 0, 0});
    EXPECT_EQ(agent->RemainingDistance(), 0);
    // Moved through its object and not by Warp; the distance of 3 shows that the next route starts
    // from the new place.
    agent->GetObject()->SetPosition({5, 0, 5});
    agent->SetDestination({5, 0, 2});
    EXPECT_NEAR(agent->RemainingDistance(), 3, 1e-3);
}

TEST_F(NavigationAgentTest, AgentsSlipPastEachOtherAndShareADestination) {
    // Both walk the same line in opposite directions, so they have to give way to each other in
    // the middle.
    auto east = Agent({-4, 0, -3}, {4, 0, -3});
    auto west = Agent({4, 0, -3}, {-4, 0, -3});
    for (int frame = 0; frame < 241; ++frame) {
        Step();
        ASSERT_GT(glm::distance(Where(east), Where(west)), 0.45f);
    }
    EXPECT_FALSE(east->IsWalking());

    // The last two are first sent to the origin, inside the wall, and then redirected with the
    // others.
    std::vector all{east, west, Agent({0, 0, -5}, {}), Agent({1, 0, -5}, {})};
    for (const auto& agent : all) agent->SetDestination({0, 0, -1});
    Run(5);
    for (const auto& a : all) {
        EXPECT_FALSE(Bounds::Standing(Vec3(0.3f), Where(a)).Overlaps(wall));
        // One point cannot hold four agents, so they must settle around it, clear of each other
        // and of the wall. The first test leaves out an agent paired with itself.
        for (const auto& b : all) EXPECT_TRUE(a == b || glm::distance(Where(a), Where(b)) > 0.55f);
    }
}

}  // namespace
}  // namespace vestiq
