#pragma once

#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// A value that follows a finger from left to right.
class Slider : public PointerHandler {
public:
    float min = 0;
    float max = 1;
    // The knob travels from one side of its parent to the other.
    Ref<Element> knob;
    Ref<FillGraphic> fill;
    Event<float> onValueChanged;

    float Value() const { return value; }
    // Raises the event if the value, kept within the range, is another.
    void SetValue(float wanted);

private:
    void OnEnable() override { Show(); }
    void OnPress(Vec2 point) override { OnDrag(point, {}); }
    bool TakesDrag(Vec2 /*travel*/) override { return true; }
    void OnDrag(Vec2 point, Vec2 delta) override;
    void Show();

    float value = 0;
};

}  // namespace vestiq
