#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_router.h"

namespace vestiq {

// Every running canvas. It lays them out in each frame and hands them the touches.
class Interface : public Tracked {
public:
    Interface();

    void Add(Ref<Canvas> canvas) { canvases.push_back(canvas); }
    void Remove(Ref<Canvas> canvas) { std::erase(canvases, canvas); }

    // Calls back for every element that can be seen, from the back to the front.
    void Visit(const std::function<void(const Shown&)>& visitor);
    // The frontmost element that takes a tap at a point of the screen; its `element` is null when there is none.
    Shown HitAt(Vec2 point);

private:
    void LayOut(Canvas::Space space);

    std::vector<Ref<Canvas>> canvases;
    PointerRouter router;
    // World canvases are laid out only when they are drawn or touched.
    bool worldIsLaidOut = false;
};

// Whether a tap at a point of the screen lands on this element, were nothing in front of it.
bool TakesTap(const Shown& shown, Vec2 point);

// Draws every canvas over what is in the bound framebuffer, which is `size` pixels large.
void DrawInterface(Size size);

}  // namespace vestiq
