#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace vestiq {

struct UIExtensions {
    // Which point of the target is brought to the same point of the view.
    struct Aim {
        Vec2 alignment = anchor::centre;
        // In pixels.
        Vec2 offset;
        // What is scrolled; the target's parent unless given.
        Ref<Object> content;
    };

    // Scrolls to `target` over `time` seconds of game time, or at once.
    static void Focus(Ref<ScrollView> view, Ref<Object> target, const Aim& aim, float time);
    static void Focus(Ref<ScrollView> view, Ref<Object> target, float time);

    // Whether two elements overlap on the screen.
    static bool Intersects(Ref<Object> one, Ref<Object> other);
};

}  // namespace vestiq
