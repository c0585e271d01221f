#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/templates.h"

namespace vestiq {

// Animals that wander between the children that its object has at the start.
class Fauna : public Component {
public:
    // Each animal is given one of these at random.
    std::vector<Template> models;
    // It carries a NavigationAgent.
    Template animalTemplate;
    // An animal with no more than this left to walk is given a new goal.
    float minDistance = 0;
    int maxAgents = 0;
    float minSpeed = 1;
    float maxSpeed = 1;
    RandomSource random;

    const std::vector<Ref<NavigationAgent>>& Agents() const { return agents; }

private:
    void OnStart() override;
    void Spawn();
    Routine Herd();

    std::vector<Ref<NavigationAgent>> agents;
    std::vector<Ref<Object>> spawnPoints;
};

}  // namespace vestiq
