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

// The money and the gems, in the same place on every screen that shows them.
TopBarParts TopBar(Ref<Object> parent);

}  // namespace vestiq
