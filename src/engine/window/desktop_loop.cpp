/*
 * Drives the game from SDL's events. Each round of Run first empties the event queue into the
 * input and the phone, then draws one frame or, in the background, rests. Positions are turned
 * from SDL's, which count from the top, into pixels counted from the bottom. Closing, being told
 * to end and losing the window all leave the loop by way of IsEnding, and the phone quits once
 * after it.
 */
#include "engine/window/desktop_loop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/window/display_loss.h"
#include "engine/window/end_signals.h"
#include "engine/window/phone.h"
#include "engine/window/window.h"

namespace vestiq {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kRestMilliseconds = 250;

}  // namespace

void DesktopLoop::Run() {
    // Should the display go away inside the loop, the program ends without coming back here, so
    // quitting is left to this call.
    SetLastWords([this] { phone.Quit(); });
    while (!IsEnding()) {
        // What a lost window is said to do afterwards, such as coming back into sight, is not so.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!window.IsLost()) Handle(event);
        }
        // Asked again because the events just handled may have ended the game.
        if (!IsEnding()) GetWorld().IsInBackground() ? Rest() : RunFrame();
    }
    // Cleared first, so that a display going away during the Quit below cannot start a second one.
    SetLastWords(nullptr);
    if (window.IsLost()) Log::Warning("the window was closed from outside; the game saves and ends");
    phone.Quit();
}

bool DesktopLoop::IsEnding() const { return closed || WasToldToEnd() || window.IsLost(); }

void DesktopLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_WINDOWEVENT:
            closed |= event.window.event == SDL_WINDOWEVENT_CLOSE;
            HandleWindow(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            GetInput().Press(kMouseFinger, FromMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) GetInput().Release(kMouseFinger);
            break;
        case SDL_MOUSEMOTION:
            GetInput().Move(kMouseFinger, FromMouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            GetInput().TurnWheel(event.wheel.preciseY, FromMouse(event.wheel.mouseX, event.wheel.mouseY));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
            // SDL's codes for plain characters are their ASCII values and those of arrows and the
            // like lie far above, so the rest fits a char. A held key counts once.
            if (!event.key.repeat && event.key.keysym.sym < 128)
                GetInput().PressKey(static_cast<char>(event.key.keysym.sym));
            break;
        default:
            break;
    }
}

void DesktopLoop::HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) phone.GoToBackground();
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN) {
        // Must come before the return, while the world still counts as in the background: the
        // first frame then does not get the whole rest as elapsed time. A window maximised while
        // in sight keeps its frame time.
        if (GetWorld().IsInBackground()) lastFrame = Steady::now();
        phone.ReturnToForeground();
    }
}

// A touch pad reports fingers too, but they are not on the screen.
void DesktopLoop::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Touches start at 1, clear of the mouse's 0, and the mask keeps the id within a positive int.
    int id = kMouseFinger + 1 + static_cast<int>(finger.fingerId & 0xffffff);
    // SDL gives fingers as fractions from the top: 0.25 in a window 800 pixels high is 600 from
    // the bottom.
    Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(window.PixelSize());
    if (event.type == SDL_FINGERDOWN) GetInput().Press(id, position);
    if (event.type == SDL_FINGERMOTION) GetInput().Move(id, position);
    if (event.type == SDL_FINGERUP) GetInput().Release(id);
}

Vec2 DesktopLoop::FromMouse(int x, int y) const {
    // Half a point leads to the middle of the one clicked. In 400 points across 800 pixels, x = 0
    // becomes pixel 1.
    Vec2 unit = (Vec2(x, y) + 0.5f) / Vec2(window.PointSize());
    return Vec2(unit.x, 1 - unit.y) * Vec2(window.PixelSize());
}

// Not every display makes Present wait, so the frames are paced here as well.
void DesktopLoop::RunFrame() {
    bool slept = phone.NoticeSleep();
    Steady::time_point now = Steady::now();
    // The clock is moved on even after a sleep, whose length is then passed as 0.
    std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    GetScreen().size = window.PixelSize();
    phone.Frame(slept ? 0 : elapsed.count());
    window.Present();
    // Counting from the last target evens out small delays, and the maximum stops a late frame
    // from being followed by a rush. At 60 frames a second, a target of 17 ms and a start at 50 ms
    // give 50, not 33, so there is no wait.
    nextFrame = std::max(nextFrame + std::chrono::nanoseconds(1'000'000'000 / Time::TargetFrameRate()), now);
    std::this_thread::sleep_until(nextFrame);
}

void DesktopLoop::Rest() {
    if (whileInBackground) whileInBackground();
    window.AwaitEvent(kRestMilliseconds);
}

}  // namespace vestiq
