#pragma once

#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/text/text.h"

namespace vestiq {

class Button : public PointerHandler {
public:
    Event<> onClick;

    // The first text on it, shown or not; null when it has none.
    Ref<Text> Label() const { return GetObject()->GetInChildren<Text>(Inactive::Include); }

private:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace vestiq
