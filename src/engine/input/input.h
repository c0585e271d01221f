#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vectors.h"

namespace vestiq {

// A finger on the screen. It is listed from the frame in which it began to the one in which it ended, never the same.
struct Touch {
    int id = 0;
    Vec2 position;
    // Its movement since the last frame.
    Vec2 delta;
    bool began = false;
    bool ended = false;
    // One of the pair that stands in for the mouse wheel. It presses nothing.
    bool fromWheel = false;
};

// The fingers and keys of this frame.
class Input : public Tracked {
public:
    Input();

    const std::vector<Touch>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }

    // How many pixels further apart the first two fingers are than in the last frame.
    float PinchSpread() const;

    // The primary pointer is the first finger down. It keeps its position after it lifts.
    bool PointerWentDown() const { return primary.began; }
    bool PointerIsHeld() const { return primaryHeld; }
    bool PointerWentUp() const { return primary.ended; }
    Vec2 PointerPosition() const { return primary.position; }

    bool IsOverInterface(Vec2 position) const { return interfaceAt && interfaceAt(position); }
    // Exactly one finger touches, and not on the interface.
    bool IsOneTouchInWorld() const { return TouchCount() == 1 && !IsOverInterface(touches[0].position); }

    // Letters are lower case.
    bool KeyWentDown(char key) const { return keys.find(key) != std::string::npos; }

    // What the window or the driver reports; it takes effect in the next frame.
    void Press(int id, Vec2 position) { reports.push_back({Report::Press, id, position}); }
    void Move(int id, Vec2 position) { reports.push_back({Report::Move, id, position}); }
    void Release(int id) { reports.push_back({Report::Release, id}); }
    void TurnWheel(float notchesAway, Vec2 position);
    void PressKey(char key) { nextKeys += key; }
    // Lifts every finger far from where it was, so that none of them completes a tap.
    void CancelTouches();

    // Set by the interface: whether any of it lies under a point, and whether it takes a turn of the wheel there.
    // A turn that it does not take becomes a pinch, spreading for a turn away from the player.
    std::function<bool(Vec2 position)> interfaceAt;
    std::function<bool(float notchesAway, Vec2 position)> takeWheel;

private:
    struct Report {
        enum Kind { Press, Move, Release, Cancel } kind;
        int id;
        Vec2 position;
    };

    void BeginFrame();
    bool Apply(const Report& report);
    void TrackPrimary();
    void StepWheel();

    std::deque<Report> reports;
    std::vector<Touch> touches;
    Touch primary;
    bool primaryHeld = false;
    std::string keys, nextKeys;
    float wheelNotches = 0;
    Vec2 wheelPosition;
    float pinchPixelsLeft = 0;
};

Input& GetInput();

}  // namespace vestiq
