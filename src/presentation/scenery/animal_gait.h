#pragma once

#include <array>

#include "engine/navigation/navigation_agent.h"

namespace vestiq {

// Moves an animal's body, feet and tail in time with the agent above it.
class AnimalGait : public Component {
public:
    struct Manner {
        float stepsPerUnit = 4;
        // How far a foot swings each way, and how high the body springs at each step.
        float reach = 0.1f;
        float hop = 0.03f;
        // How far it rolls from foot to foot.
        float waddleDegrees = 3;
    };

    Manner manner;
    Ref<Object> body;
    // Those that step together are one object.
    std::array<Ref<Object>, 2> feet;
    Ref<Object> tail;

private:
    void OnStart() override { agent = GetInParent<NavigationAgent>(); }
    void OnLateUpdate() override;

    Ref<NavigationAgent> agent;
    float phase = 0;
};

}  // namespace vestiq
