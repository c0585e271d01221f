#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/rect.h"

namespace vestiq {

// What a player could read and reach now, in pixels from the top left.
struct Sight {
    struct Text {
        std::string path;
        std::string text;
        Rect rect;
    };

    struct Target {
        std::string path;
        std::string text;
        Rect rect;
        // A point where a tap reaches it.
        Vec2 at;
        bool enabled = true;
    };

    std::vector<Text> texts;
    std::vector<Target> targets;
};

Sight See();
nlohmann::ordered_json ToJson(const Sight& sight);

// Between the screen's coordinates and a picture's, either way.
Vec2 FlipVertically(Vec2 point);

}  // namespace vestiq
