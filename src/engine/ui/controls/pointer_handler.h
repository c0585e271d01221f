#pragma once

#include "engine/core/event.h"
#include "engine/ui/layout/element.h"

namespace vestiq {

// Makes its element take the touches that land on it, and keep them from all that lies behind.
class PointerHandler : public Component {
public:
    // One that is not interactable still takes a touch, and does nothing with it.
    bool interactable = true;
    // How far outside its element a touch still counts.
    Insets tapMargin;

    // A finger went down on it and is still there.
    bool IsPressed() const { return presses > 0; }
    Rect TapArea() const { return tapMargin.Grow(Get<Element>()->LocalRect()); }
    // Whether a tap on it is meant to do anything.
    virtual bool IsTarget() const { return true; }

protected:
    // Points and movements are in screen coordinates.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    // Follows a release over the element that was pressed.
    virtual void OnClick() {}

    // Asked of the pressed element and then of those above it, once a finger has begun to travel.
    virtual bool TakesDrag(Vec2 /*travel*/) { return false; }
    // In every frame of a drag that it took.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual bool TakesWheel(float /*notchesAway*/) { return false; }

private:
    friend class PointerRouter;
    int presses = 0;
};

// Reports presses, releases and clicks. With no listeners it is a plain barrier to touches.
class PointerTrigger : public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;

    bool IsTarget() const override { return onDown.HasListeners() || onClick.HasListeners(); }

private:
    void OnPress(Vec2 /*point*/) override { onDown.Raise(); }
    void OnRelease() override { onUp.Raise(); }
    void OnClick() override { onClick.Raise(); }
};

}  // namespace vestiq
