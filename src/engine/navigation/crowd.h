#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"

namespace vestiq {

// Moves every running agent once a frame, and keeps them out of each other.
class Crowd : public Tracked {
public:
    Crowd();

private:
    struct Body {
        Ref<NavigationAgent> agent;
        Vec3 position;
        // Zero for one that stands.
        Vec3 course;
        float radius;
        // How readily it makes room.
        float give;
    };

    void Step(float seconds);
    void MakeRoom();
    static void Part(Body& a, Body& b);

    std::vector<Body> bodies;
};

}  // namespace vestiq
