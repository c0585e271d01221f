#pragma once

#include "content/ui/widgets.h"

namespace vestiq {

struct CounterParts {
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Button> more;
};

struct TopBarParts {
    // A row across the top of the screen, with room left for one more button at its right end.
    Ref<Object> row;
    CounterParts money;
    CounterParts gems;
};

// A dark row with round ends, which keeps touches from what lies behind it.
Ref<Object> Strip(Ref<Object> parent, std::string name, float spacing, Insets padding);
// A small button to sit at the end of a strip.
Ref<Button> RoundButton(Ref<Object> parent, std::string name, const SpriteRef& symbol, Color color);

// The money and the gems, in the same place on every screen that shows them.
TopBarParts TopBar(Ref<Object> parent);

}  // namespace vestiq
