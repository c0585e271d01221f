#pragma once

#include "engine/scene/world.h"
#include "simulation/business.h"

namespace vestiq {

// The business with no screen, on a clock of its own. There can be one at a time.
class Trial {
public:
    struct Setup {
        // A game-data document to patch the built-in records with.
        std::string gameData;
        uint64_t seed = 1;
    };

    // With no save it is a new game; with one, the tutorial is over.
    explicit Trial(const Setup& setup, const std::string& save = "");

    Ref<Business> GetBusiness() const { return business; }
    // Frames, with the current location's stores watched.
    void Watch(double seconds);
    void Leave(double seconds);

private:
    struct Lessons;

    void WatchCurrentLocation();

    World world;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<Lessons> lessons;
    Ref<Business> business;
};

}  // namespace vestiq
