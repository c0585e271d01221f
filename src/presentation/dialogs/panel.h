#pragma once

#include "engine/ui/controls/button.h"

namespace vestiq {

class Store;

// Base of what the display opens over the game. It closes by its close button, or by a tap on its background.
class Panel : public Component {
public:
    Ref<Button> close;
    Ref<Button> bg;

    void Show() { GetObject()->SetActive(true); }
    virtual void Close() { GetObject()->SetActive(false); }
    bool IsShown() const { return GetObject()->IsActive(); }

protected:
    // An override calls this one first.
    void OnCreate() override;

    static Ref<Store> CurrentStore();
};

// Makes a button read "Watch" while a video is ready, and wait with "Loading Video" while none is.
void ShowVideoReadiness(Button& watch);

}  // namespace vestiq
