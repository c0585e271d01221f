/*
 * Walks agents through the location and watches where they get to. One walker crosses off the
 * browse spots as it enters their triggers, while an animal is judged by how many different goals
 * and foot positions it shows over many frames. Both kinds of wanderer need at least two points
 * before they set out.
 */
#include <set>

#include "content/models/props.h"
#include "engine/physics/trigger_sensor.h"
#include "presentation/scenery/fauna.h"
#include "presentation/scenery/navigation_test.h"
#include "presentation/store/location_fixture.h"

namespace vestiq {
namespace {

using Wanderers = LocationTest;

// The walker comes back without points, so the caller has to fill them in. Its sensor reports the
// triggers it enters.
Ref<NavigationTest> Walker(Vec3 position) {
    auto walker = Point(nullptr, "walker", position);
    walker->Add<NavigationAgent>()->SetSpeed(6);
    walker->Add<TriggerSensor>(Bounds::Standing({0.1f, 1, 0.1f}));
    return walker->Add<NavigationTest>();
}

TEST_F(Wanderers, EveryBrowseSpotCanBeReachedFromTheStreet) {
    auto walker = Walker(grocer.view->customerSpawn->Position());
    std::set<const Collider*> unvisited;
    for (const auto& item : grocer.items) {
        // Each item becomes one point of the walk, with its browse spots as children.
        auto point = walker->points.emplace_back(Object::Create("stall"));
        for (const auto& spot : item->browsePoints) {
            auto trigger = Point(point, "spot", spot->Position())->Add<Collider>(Bounds::Standing({0.2f, 1, 0.2f}));
            trigger->isTrigger = true;
            unvisited.insert(trigger.Pointer());
        }
    }
    // Entering a spot again is harmless, as erasing a pointer that is no longer in the set does
    // nothing.
    walker->Get<TriggerSensor>()->entered.Add(walker, [&](Ref<Collider> spot) { unvisited.erase(spot.Pointer()); });
    // Stops once the last spot is visited, or gives up after 2500 seconds of game time.
    for (int frame = 0; frame < 5000 && !unvisited.empty(); ++frame) Step(0.5f);
    EXPECT_THAT(unvisited, testing::IsEmpty());
}

TEST_F(Wanderers, AnimalsKeepWalkingAndMoveTheirFeet) {
    auto fauna = grocer.view->GetInChildren<Fauna>();
    ASSERT_EQ(fauna->Agents().size(), fauna->maxAgents);
    Ref<NavigationAgent> animal = fauna->Agents()[0];
    Ref<Object> feet = animal->GetObject()->Child(0)->Find("body/feet");
    // The sets keep only different values, so an animal that stands still or slides along on stiff
    // feet leaves a count too low.
    std::set<float> goals, steps;
    for (int frame = 0; frame < 600; ++frame) {
        Step(0.2f);
        goals.insert(animal->Destination().z);
        steps.insert(feet->LocalPosition().z);
    }
    EXPECT_GE(goals.size(), 4);
    EXPECT_GE(steps.size(), 100);
}

TEST_F(Wanderers, WithOnePointTheySaySoAndDoNothing) {
    auto fauna = Object::Create("lonely")->Add<Fauna>();
    fauna->maxAgents = 3;
    Object::Create("point", fauna->GetObject());
    auto walker = Walker({});
    walker->points = {fauna->GetObject()};
    Run(0.1);
    EXPECT_THAT(fauna->Agents(), testing::IsEmpty());
    EXPECT_FALSE(walker->Get<NavigationAgent>()->IsWalking());
    // The fauna has one child and the walker one point, so each gives the warning once.
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(testing::HasSubstr("needs two points")).Times(2));
}

}  // namespace
}  // namespace vestiq
