/*
 * Opens an SDL window with an OpenGL ES 3 context, on the desktop or offscreen, and reads finished
 * pictures back from it. Opening goes from the video driver to the window, then to the context
 * and, on the desktop alone, to the watch on the display. Close undoes this and copes with an
 * opening that stopped halfway, so the constructor and the destructor share it.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/render/gl.h"
#include "engine/window/display_loss.h"

namespace vestiq {
namespace {

constexpr Size kSmallest{240, 320};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// The leak checker can only tell what the software renderer still holds while that stays loaded.
void PinSoftwareRenderer() {
#if __has_feature(address_sanitizer)
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE);
#endif
}

void StartVideo(Window::Kind kind) {
    // Without this hint SDL may install handlers of its own for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // At its normal priority a hint gives way to an environment variable of the same name. The
    // override makes an offscreen window offscreen whatever the environment asks for.
    if (kind == Window::Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    // With no display, SDL picks one of these without a word.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Window::Kind::Desktop && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        throw std::runtime_error("no display to open a window on");
    }
}

// A phone-shaped window is taller than many a laptop's screen.
Size FitOnDesktop(Size size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h) return size;
    // Multiplying before dividing keeps the shape in whole numbers: 720 by 1280 on a desktop 800
    // high becomes 720 high and 720 * 720 / 1280 = 405 wide.
    int height = usable.h * 9 / 10;
    return {size.x * height / size.y, height};
}

}  // namespace

Window::Window(Kind kind, Size size, const std::string& title) {
    try {
        Open(kind, size, title);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what was opened
        // so far is released here.
        Close();
        throw;
    }
}

void Window::Open(Kind kind, Size size, const std::string& title) {
    PinSoftwareRenderer();
    StartVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    if (kind == Kind::Desktop) size = FitOnDesktop(size);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("cannot draw with OpenGL ES 3");
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
    SDL_GL_SetSwapInterval(1);
    WatchForDisplayLoss(window);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    // This call and StopWatchingForDisplayLoss also come for an offscreen window or a failed
    // opening, where no watch was ever begun.
    LetGoOfLostWindow();
    if (window) SDL_DestroyWindow(window);
    StopWatchingForDisplayLoss();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsLost() const { return WasWindowLost(); }

Size Window::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // A side of zero is raised to one, so that callers can divide by the size.
    return glm::max(size, Size(1));
}

Size Window::PointSize() const {
    Size size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, Size(1));
}

void Window::AwaitEvent(int milliseconds) {
    if (!WaitForDisplay(milliseconds)) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface uses these pixels in place and wants them writable, hence a copy, which must
    // live until the surface is freed. SDL keeps its own copy of the icon.
    std::vector<uint8_t> pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    NoticeDisplayLoss();
    SDL_GL_SwapWindow(window);
}

void Window::Finish() { glFinish(); }

Bitmap Window::Capture() const {
    Size size = PixelSize();
    ptrdiff_t stride = ptrdiff_t{size.x} * 4;
    Bitmap picture{size, std::vector<uint8_t>(stride * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    auto row = [&](int y) { return picture.pixels.begin() + y * stride; };
    // OpenGL hands over the bottom row first, so rows trade places around the middle: of five, 0
    // and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Drawing can leave any alpha in the window's buffer, and the picture is to be opaque.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace vestiq
