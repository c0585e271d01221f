/*
 * Travel sends the agent to a random spot, entering a trigger starts Rest, and Rest calls Travel
 * again after its pause.
 */
#include "presentation/scenery/navigation_test.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/trigger_sensor.h"

namespace vestiq {
namespace {

constexpr float kRestSeconds = 2;

}  // namespace

void NavigationTest::OnStart() {
    // Travel relies on both: a single point would keep its loop from ending on the second call,
    // and a point without children has no spot to pick.
    if (points.size() < 2 || std::ranges::any_of(points, [](Ref<Object> point) { return point->ChildCount() == 0; }))
        return Log::Warning("{} needs two points, each with a spot to walk to", GetObject()->Path());
    agent = Get<NavigationAgent>();
    Get<TriggerSensor>()->entered.Add(this, [this](Ref<Collider> /*trigger*/) { StartRoutine(Rest()); });
    Travel();
}

void NavigationTest::Travel() {
    // Undoes the Stop in Rest, without which the new goal would be set on a halted agent.
    agent->Resume();
    for (Ref<Object> last = item; item == last;) item = Random().Pick(points);
    agent->SetDestination(Random().Pick(item->Children())->Position());
}

Routine NavigationTest::Rest() {
    agent->Stop();
    co_await Seconds(kRestSeconds);
    Travel();
}

}  // namespace vestiq
