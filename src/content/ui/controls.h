#pragma once

#include "content/ui/widgets.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

// The controls beyond a button, dressed in the theme.
namespace vestiq {

// A row of toggles of which one is on, at first the first.
std::vector<Ref<Toggle>> Choices(Ref<Object> parent, const std::vector<std::string>& labels);

// `range` is its least and its greatest value.
Ref<Slider> SliderBar(Ref<Object> parent, Vec2 range, Color color = theme::blue);
Ref<Slider> SliderRow(Ref<Object> parent, const std::string& emoji, std::string_view label, Vec2 range);

Ref<Dropdown> DropdownBox(Ref<Object> parent);

struct ScrollList {
    Ref<ScrollView> view;
    // The column that takes the rows.
    Ref<Object> rows;
};
// As tall as its rows, up to `mostHeight`. Its thumb runs just outside its right side.
ScrollList Scrolling(Ref<Object> parent, float mostHeight, float spacing = 10);

}  // namespace vestiq
