/*
 * Spawns the animals at random points, then runs a routine that visits them in turn and sends on
 * those that have nearly arrived.
 */
#include "presentation/scenery/fauna.h"

#include "engine/core/log.h"

namespace vestiq {

void Fauna::OnStart() {
    spawnPoints = GetObject()->Children();
    // With a single point, the search in Spawn for a different goal would never end.
    if (spawnPoints.size() < 2) return Log::Warning("{} needs two points for its animals", GetObject()->Path());
    for (int i = 0; i < maxAgents; ++i) Spawn();
    StartRoutine(Herd());
}

void Fauna::Spawn() {
    Ref<Object> from = random.Pick(spawnPoints), to = from;
    while (to == from) to = random.Pick(spawnPoints);
    Ref<Object> animal = Instantiate(animalTemplate, GetObject());
    Ref<NavigationAgent> agent = agents.emplace_back(animal->Get<NavigationAgent>());
    agent->Warp(from->Position());
    agent->SetDestination(to->Position());
    agent->SetSpeed(random.Range(minSpeed, maxSpeed));
    Instantiate(random.Pick(models), animal);
}

// One animal is looked at in a frame, however many there are.
Routine Fauna::Herd() {
    while (true) {
        for (Ref<NavigationAgent> agent : agents) {
            co_await EndOfFrame();
            // The pick may be the point it stands at; it is then given another on a later round.
            if (agent->RemainingDistance() <= minDistance) agent->SetDestination(random.Pick(spawnPoints)->Position());
        }
        // Without this wait, an empty list of agents would loop forever inside one frame.
        co_await EndOfFrame();
    }
}

}  // namespace vestiq
