#pragma once

#include "content/ui/controls.h"
#include "content/ui/dialog.h"

namespace vestiq {

class NavigationAgent;

// A screen with one of every widget.
struct Gallery {
    Gallery();

    // Puts a sunlit stall behind the page, and a shopper whom a sign in the world sends round it.
    Ref<NavigationAgent> AddStall();

    Ref<Object> root;
    Ref<Button> buy;
    Ref<FillGraphic> bar;
    std::vector<Ref<Toggle>> steps;
    Ref<Slider> slider;
    Ref<Dropdown> dropdown;
    ScrollList list;
    Ref<UiParticles> confetti;
    DialogParts dialog;
    // The text of each button, as it is clicked.
    std::vector<std::string> clicks;

private:
    void Build();
    void AddShapes(Ref<Object> page);
    Ref<Button> Recorded(Ref<Button> button);
};

}  // namespace vestiq
