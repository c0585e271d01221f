#pragma once

#include <string>
#include <vector>

#include "content/sounds/score.h"

namespace vestiq::sounds {

struct Effect {
    std::string name;
    // The shortest time between two plays. The sounds that a busy store makes by itself rest the longest.
    float restSeconds;
    Score score;
};

std::vector<Effect> Effects();

}  // namespace vestiq::sounds
