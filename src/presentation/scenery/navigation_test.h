#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"

namespace vestiq {

// Tries out a floor: the agent on its object walks to spots at random, and rests at each trigger that the object's
// TriggerSensor enters.
class NavigationTest : public Component {
public:
    // The children of each are the spots. The same point is never chosen twice running.
    std::vector<Ref<Object>> points;

private:
    void OnStart() override;
    void Travel();
    Routine Rest();

    Ref<NavigationAgent> agent;
    Ref<Object> item;
};

}  // namespace vestiq
