#include "engine/window/display_loss.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include "engine/core/log.h"

namespace vestiq {
namespace {

// Xlib's handlers belong to the process, and are given nothing of ours.
std::atomic<Display*> watchedDisplay = nullptr;
std::atomic<XID> watchedWindow = 0;
std::atomic<bool> windowLost = false;
std::atomic<bool> displayGone = false;
std::function<void()> lastWords;
std::thread::id lastWordsThread;
XIOErrorHandler formerOnDisplayGone = nullptr;

int OnFailedRequest(Display* display, XErrorEvent* failure) {
    bool onWindow = watchedWindow != 0 && failure->resourceid == watchedWindow;
    if (onWindow && (failure->error_code == BadWindow || failure->error_code == BadDrawable)) windowLost = true;
    // Once the window is gone, whatever else is asked of it fails as well.
    if (onWindow && windowLost) return 0;
    char text[160] = {};
    XGetErrorText(display, failure->error_code, text, sizeof text);
    Log::Warning("the display refused a request ({}; request {}.{})", text, failure->request_code, failure->minor_code);
    return 0;
}

// A request on a destroyed window only fails once one is made, and out of sight nothing is drawn. The display says so
// itself, to whoever listens for the window's changes of structure, as SDL does.
int OnDisplayEvent(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XEvent& received = event->syswm.msg->msg.x11.event;
    XID window = watchedWindow;
    if (received.type == DestroyNotify && window != 0 && received.xdestroywindow.window == window) windowLost = true;
    return 1;
}

// Xlib ends the program if this returns.
int OnDisplayGone(Display*) {
    if (displayGone.exchange(true)) std::_Exit(1);
    // The last words belong to the thread that runs the game; from any other, saving is not safe.
    if (!lastWords || std::this_thread::get_id() != lastWordsThread) {
        Log::Error("the display has gone away; the game cannot save from here and ends");
        std::fflush(stderr);
        std::_Exit(1);
    }
    Log::Warning("the display has gone away; the game saves and ends");
    lastWords();
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

void WatchForDisplayLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedDisplay = info.info.x11.display;
    watchedWindow = info.info.x11.window;
    windowLost = false;
    XSetErrorHandler(OnFailedRequest);
    formerOnDisplayGone = XSetIOErrorHandler(OnDisplayGone);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnDisplayEvent, nullptr);
}

void StopWatchingForDisplayLoss() {
    Display* display = watchedDisplay.exchange(nullptr);
    if (!display) return;
    SDL_DelEventWatch(OnDisplayEvent, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    XSync(display, False);
    XSetIOErrorHandler(std::exchange(formerOnDisplayGone, nullptr));
    watchedWindow = 0;
}

bool WasWindowLost() { return windowLost; }

void NoticeDisplayLoss() {
    if (Display* display = watchedDisplay) XEventsQueued(display, QueuedAfterReading);
}

bool WaitForDisplay(int milliseconds) {
    Display* display = watchedDisplay;
    if (!display) return false;
    if (XEventsQueued(display, QueuedAfterFlush) > 0) return true;
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    poll(&connection, 1, milliseconds);
    return true;
}

void LetGoOfLostWindow() {
    Display* display = watchedDisplay;
    XID window = watchedWindow;
    if (!display || !window || !windowLost) return;
    XEvent hidden{};
    hidden.xunmap = {.type = UnmapNotify,
                     .serial = 0,
                     .send_event = True,
                     .display = display,
                     .event = window,
                     .window = window,
                     .from_configure = False};
    XPutBackEvent(display, &hidden);
}

void SetLastWords(std::function<void()> words) {
    lastWords = std::move(words);
    lastWordsThread = std::this_thread::get_id();
}

}  // namespace vestiq
