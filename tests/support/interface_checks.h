#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/sight.h"

namespace vestiq {

// The frontmost target whose text, or else whose object's name, is `label`.
std::optional<SeenTarget> FindTarget(std::string_view label);

std::vector<std::string> TextsOnScreen();

// A line for each text under `root` that is too small, overflows, is cut off or lies on another, and for each target
// that is too small for a finger. What a scroll view cuts off does not count.
std::vector<std::string> LayoutFaults(Ref<Object> root);

}  // namespace vestiq
