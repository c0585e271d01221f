/*
 * Follows each finger from touch to release, keeping one Finger per touch id. Press gathers the
 * responsive handlers of the element that was hit, Move looks for one that takes the drag, and
 * Release ends the press with or without a click. A drag that is taken empties the pressed list,
 * so lifting that finger clicks nothing.
 */
#include "engine/ui/controls/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/interface.h"

namespace vestiq {
namespace {

// How many points a finger may wander before it drags.
constexpr float kDragThreshold = 10;

bool Responds(const Ref<PointerHandler>& handler) { return handler && handler->IsRunning() && handler->interactable; }

// The nearest handler, on an element or above it in its canvas, that agrees.
template <class Agrees>
Ref<PointerHandler> FindUpwards(Ref<Element> element, Agrees agrees) {
    while (element) {
        for (const auto& handler : element->GetParts().handlers) {
            if (Responds(handler) && agrees(*handler)) return handler;
        }
        auto parent = element->GetObject()->Parent();
        // The canvas's own element is still asked, and the climb ends there.
        element = parent && !element->Get<Canvas>() ? parent->Get<Element>() : nullptr;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::Route(Interface& interface) {
    for (const Touch& touch : GetInput().Touches()) {
        if (touch.began) {
            fingers[touch.id] = Press(interface.HitAt(touch.position), touch.position);
        } else if (auto found = fingers.find(touch.id); found != fingers.end() && !touch.ended) {
            Move(found->second, touch);
        } else if (found != fingers.end()) {
            // The finger leaves the map before any handler is called, so its entry is already gone
            // when they run.
            Finger finger = std::move(fingers.extract(found).mapped());
            if (finger.dragged) finger.dragged->OnDragEnd();
            // A click needs the finger to lift over the element it went down on.
            Release(finger, !finger.pressed.empty() && interface.HitAt(touch.position).element == finger.element);
        }
    }
}

PointerRouter::Finger PointerRouter::Press(const Shown& hit, Vec2 point) {
    // An empty Finger is stored all the same. Its later moves and release find no handler to call.
    if (!hit.element || !hit.interactable) return {};
    Finger finger{point, hit.element, hit.element->GetParts().handlers};
    std::erase_if(finger.pressed, std::not_fn(Responds));
    for (const auto& handler : finger.pressed) {
        ++handler->presses;
        handler->OnPress(point);
    }
    return finger;
}

void PointerRouter::Move(Finger& finger, const Touch& touch) {
    Vec2 travel = touch.position - finger.start;
    // The threshold is in points: at density 2 a finger must travel more than 20 pixels. While
    // nobody takes the drag, the handlers are asked again on each move.
    if (!finger.dragged && glm::length(travel) > kDragThreshold * Canvas::ScreenDensity()) {
        finger.dragged =
            FindUpwards(finger.element, [travel](PointerHandler& handler) { return handler.TakesDrag(travel); });
        if (finger.dragged) Release(finger, false);
    }
    if (Responds(finger.dragged)) finger.dragged->OnDrag(touch.position, touch.delta);
}

void PointerRouter::Release(Finger& finger, bool clicks) {
    // Taking the list out makes a second Release of the same finger do nothing.
    auto pressed = std::exchange(finger.pressed, {});
    std::erase(pressed, nullptr);
    // All counts drop before the first callback, so OnRelease sees the new state. With two fingers
    // on a handler, lifting one leaves the count at 1 and it stays pressed.
    for (const auto& handler : pressed) --handler->presses;
    for (const auto& handler : pressed) handler->OnRelease();
    for (const auto& handler : pressed) {
        // Asked for each handler in turn, as an earlier OnClick may have disabled this one.
        if (clicks && Responds(handler)) handler->OnClick();
    }
}

// Over a sign in the world the wheel still zooms the camera.
bool PointerRouter::TurnWheel(const Shown& hit, float notchesAway) {
    if (!hit.element) return false;
    auto takes = [notchesAway](PointerHandler& handler) { return handler.TakesWheel(notchesAway); };
    if (hit.interactable && FindUpwards(hit.element, takes)) return true;
    return hit.element->GetInParent<Canvas>()->space == Canvas::Space::Screen;
}

}  // namespace vestiq
