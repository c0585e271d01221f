#pragma once

#include <chrono>
#include <functional>

#include "engine/math/vectors.h"

union SDL_Event;

namespace vestiq {

class Phone;
class Window;

// Runs a Phone in a desktop window: the left button is a finger, the wheel a pinch, and minimising is the background.
class DesktopLoop {
public:
    DesktopLoop(Window& window, Phone& phone) : window(window), phone(phone) {}

    // Called a few times a second while the window is minimised.
    std::function<void()> whileInBackground;

    // Returns once the window was closed or lost or the program told to end, and the game has quit. Should the display
    // go away, the game quits and the program ends there.
    void Run();

private:
    using Steady = std::chrono::steady_clock;

    bool IsEnding() const;
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleFinger(const SDL_Event& event);
    Vec2 FromMouse(int x, int y) const;
    void RunFrame();
    void Rest();

    Window& window;
    Phone& phone;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point nextFrame = Steady::now();
    bool closed = false;
};

}  // namespace vestiq
