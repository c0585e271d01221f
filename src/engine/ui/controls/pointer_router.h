#pragma once

#include <map>
#include <vector>

#include "engine/ui/canvas.h"

namespace vestiq {

class Interface;
struct Touch;

// Turns each finger's path into presses, drags and clicks on the handlers under it.
class PointerRouter {
public:
    void Route(Interface& interface);
    // True when the turn is the interface's, whether or not anything scrolls.
    bool TurnWheel(const Shown& hit, float notchesAway);

private:
    struct Finger {
        Vec2 start;
        Ref<Element> element;
        std::vector<Ref<PointerHandler>> pressed;
        Ref<PointerHandler> dragged;
    };

    static Finger Press(const Shown& hit, Vec2 point);
    static void Move(Finger& finger, const Touch& touch);
    static void Release(Finger& finger, bool clicks);

    std::map<int, Finger> fingers;
};

}  // namespace vestiq
