#pragma once

#include "engine/ui/controls/pointer_handler.h"

namespace vestiq {

// A window onto its first child, which a drag or the wheel moves and which glides on when let go.
// It would like to be as large as that child, so give its element a size, a limit or a share.
class ScrollView : public PointerHandler, public IArrangement {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Shows which part of a tall content is in view, by spanning that part of its parent's height.
    Ref<Element> thumb;

    // From (0, 0) at the content's bottom left to (1, 1) at its top right. Content that fits stays at the top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetNormalizedPosition(anchor::topLeft); }

    bool IsTarget() const override { return false; }
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPress(Vec2 /*point*/) override { velocity = {}; }
    bool TakesDrag(Vec2 travel) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override { dragging = false; }
    bool TakesWheel(float notchesAway) override;

    Ref<Element> Content() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 Overshoot() const;
    void ShowThumb(float viewHeight);

    Ref<Element> element;
    // How many points of the content lie left of and above the view, and how many can.
    Vec2 scrolled, range;
    Vec2 velocity;
    bool dragging = false;
};

}  // namespace vestiq
