/*
 * Lists the texts and targets on the screen for scripts and turns them into JSON. The engine's
 * rectangles and points count from the bottom left, so See flips each of them, and ToJson then
 * rounds to whole pixels.
 */
#include "drive/sight.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/input/screen.h"
#include "engine/physics/raycast.h"
#include "engine/scene/object.h"
#include "engine/ui/sight.h"

namespace vestiq {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()), std::lround(rect.Height())};
}

// Flipping swaps top and bottom, so the corners are put together anew to keep min above max in the
// picture. On a screen 100 high, y from 10 to 30 becomes 70 to 90.
Rect Flipped(const Rect& rect) {
    return {FlipVertically({rect.min.x, rect.max.y}), FlipVertically({rect.max.x, rect.min.y})};
}

}  // namespace

// Its own inverse: on a screen 100 high, 30 becomes 70 and 70 becomes 30.
Vec2 FlipVertically(Vec2 point) { return {point.x, static_cast<float>(GetScreen().size.y) - point.y}; }

Sight See() {
    Sight sight;
    for (const SeenText& text : SeeTexts()) sight.texts.push_back({text.object->Path(), text.text, Flipped(text.rect)});
    for (const SeenTarget& target : SeeTargets()) {
        sight.targets.push_back(
            {target.object->Path(), target.text, Flipped(target.rect), FlipVertically(target.at), target.enabled});
    }
    // Colliders in the scene carry no text, and they count as enabled by the default in Target.
    for (const ReachableCollider& collider : ReachableColliders()) {
        sight.targets.push_back({collider.object->Path(), "", Flipped(collider.rect), FlipVertically(collider.at)});
    }
    return sight;
}

Json ToJson(const Sight& sight) {
    Json texts = Json::array(), targets = Json::array();
    for (const auto& text : sight.texts) {
        texts.push_back({{"path", text.path}, {"text", text.text}, {"rect", ToJson(text.rect)}});
    }
    for (const auto& target : sight.targets) {
        targets.push_back({{"path", target.path},
                           {"text", target.text},
                           {"rect", ToJson(target.rect)},
                           {"at", {std::lround(target.at.x), std::lround(target.at.y)}},
                           {"enabled", target.enabled}});
    }
    return {{"texts", texts}, {"targets", targets}};
}

}  // namespace vestiq
