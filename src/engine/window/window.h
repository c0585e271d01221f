#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace vestiq {

// A surface to draw on with OpenGL ES 3, on the desktop or on no display at all. It has no depth buffer.
// Make it before the World, so that it outlives what the World keeps on the graphics card.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    // Throws, with a line for the player, when there is no display or no way to draw.
    Window(Kind kind, Size size, const std::string& title = "");
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    // In pixels, of which a dense screen has several to each of the desktop's points.
    Size PixelSize() const;
    Size PointSize() const;

    // True once the window was destroyed from outside. Then only closing it is of any use.
    bool IsLost() const;

    // Waits at most that long for an event, such as the window's return to sight.
    void AwaitEvent(int milliseconds);
    void SetIcon(const Bitmap& icon);
    void Present();
    // Waits until all that was asked for is drawn.
    void Finish();
    Bitmap Capture() const;

private:
    void Open(Kind kind, Size size, const std::string& title);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace vestiq
