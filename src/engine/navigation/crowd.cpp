#include "engine/navigation/crowd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/scene/world.h"

namespace vestiq {
namespace {

// How fast an agent drifts back to its lane, and the fastest it steps away from it.
constexpr float kReturnRate = 3;
constexpr float kSidestepSpeed = 5;
constexpr float kStandingGive = 0.15f;
constexpr int kPasses = 2;

}  // namespace

Crowd::Crowd() {
    GetWorld().On(World::Stage::Motion).Add(this, [this] { Step(Time::Delta()); });
}

void Crowd::Step(float seconds) {
    if (seconds <= 0) return;
    bodies.clear();
    float kept = std::exp(-kReturnRate * seconds);
    for (const auto& agent : NavigationAgent::Running()) {
        agent->Walk(seconds);
        bool walking = agent->IsWalking();
        bodies.push_back({agent, agent->onPath + Lerp(agent->Lane(), agent->aside, kept),
                          walking ? agent->heading : Vec3(), agent->radius, walking ? 1 : kStandingGive});
    }
    for (int pass = 0; pass < kPasses; ++pass) MakeRoom();
    for (const Body& body : bodies) {
        NavigationAgent& agent = *body.agent;
        Vec3 step = body.position - agent.onPath - agent.aside;
        float most = kSidestepSpeed * seconds;
        agent.aside += step * (most / std::max(glm::length(step), most));
        agent.Place(seconds);
    }
}

// In order along z, each body need only look at the next few.
void Crowd::MakeRoom() {
    std::ranges::stable_sort(bodies, {}, [](const Body& body) { return body.position.z; });
    float widest = 0;
    for (const Body& body : bodies) widest = std::max(widest, body.radius);
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
        for (auto b = a + 1; b != bodies.end() && b->position.z - a->position.z < a->radius + widest; ++b) Part(*a, *b);
    }
}

// Two that close in on each other part sideways, and so slip past instead of pushing.
void Crowd::Part(Body& a, Body& b) {
    Vec3 gap = b.position - a.position;
    float overlap = a.radius + b.radius - glm::length(gap);
    if (overlap <= 0) return;
    Vec3 away = glm::length(gap) > 1e-4f ? glm::normalize(gap) : kForward;
    if (Vec3 closing = a.course - b.course; glm::dot(closing, away) > 0) {
        Vec3 side = glm::cross(kUp, closing);
        away = glm::normalize(away + (glm::dot(side, away) < 0 ? -side : side));
    }
    Vec3 push = away * (overlap / (a.give + b.give));
    a.position -= push * a.give;
    b.position += push * b.give;
}

}  // namespace vestiq
