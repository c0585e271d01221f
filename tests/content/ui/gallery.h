#pragma once

#include "content/ui/controls.h"
#include "content/ui/dialog.h"

namespace vestiq {

// A screen with one of every widget.
struct Gallery {
    Gallery();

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
