#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/object.h"

// What a player could read and reach in the interface now. Rectangles and points are in screen coordinates.
namespace vestiq {

struct SeenText {
    Ref<Object> object;
    // Without its markup.
    std::string text;
    // Around the letters themselves.
    Rect rect;
    // The size of its font on the screen.
    float pixelSize = 0;
    // It does not fit its element even at its smallest.
    bool overflows = false;
    // Part of it lies outside the screen or a scroll view.
    bool clipped = false;
};

struct SeenTarget {
    Ref<Object> object;
    // The texts on it, separated by blanks.
    std::string text;
    Rect rect;
    // Where a tap reaches it.
    Vec2 at;
    bool enabled = true;
};

// Leaves out texts that are faint, or wholly behind a panel or a dialog's veil.
std::vector<SeenText> SeeTexts();
std::vector<SeenTarget> SeeTargets();

}  // namespace vestiq
