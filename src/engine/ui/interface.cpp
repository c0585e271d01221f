/*
 * Connects the canvases to the frame: it hooks into the world's pointer and layout stages, finds
 * what lies under a point, and draws. Drawing and hit testing both go through Visit, so they share
 * one order of elements. The layout stage lays out screen canvases and marks world canvases as
 * stale; the first Visit after that lays those out.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/atlas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/painter.h"

namespace vestiq {
namespace {

constexpr int kMostAtlasRestarts = 3;

// Tuples compare from the left and false sorts before true, so world canvases go behind screen
// ones, then lower sortOrder goes first, then greater Depth.
auto DrawingOrder(const Ref<Canvas>& canvas) {
    return std::tuple(canvas->space == Canvas::Space::Screen, canvas->sortOrder, -canvas->Depth());
}

}  // namespace

Interface::Interface() {
    GetInput().interfaceAt = [this](Vec2 point) { return HitAt(point).element != nullptr; };
    GetInput().takeWheel = [this](float notches, Vec2 point) { return router.TurnWheel(HitAt(point), notches); };
    GetWorld().On(World::Stage::Pointer).Add(this, [this] { router.Route(*this); });
    GetWorld().On(World::Stage::Layout).Add(this, [this] {
        LayOut(Canvas::Space::Screen);
        worldIsLaidOut = false;
    });
}

void Interface::LayOut(Canvas::Space space) {
    for (const auto& canvas : canvases) {
        if (canvas->space == space) canvas->LayOut();
    }
}

void Interface::Visit(const std::function<void(const Shown&)>& visitor) {
    if (!std::exchange(worldIsLaidOut, true)) LayOut(Canvas::Space::World);
    std::ranges::stable_sort(canvases, {}, DrawingOrder);
    for (const auto& canvas : canvases) canvas->Visit(visitor);
}

Shown Interface::HitAt(Vec2 point) {
    Shown hit;
    Visit([&](const Shown& shown) {
        // Visit runs from back to front, so a later match replaces an earlier one and the
        // frontmost remains.
        if (TakesTap(shown, point)) hit = shown;
    });
    return hit;
}

bool TakesTap(const Shown& shown, Vec2 point) {
    const auto& parts = shown.element->GetParts();
    if (parts.handlers.empty() || !shown.catchesTaps || !shown.clip.Contains(point)) return false;
    Vec2 local = shown.toScreen.Undo(point);
    auto reaches = [&](const auto& handler) {
        return handler && handler->IsRunning() && handler->TapArea().Contains(local);
    };
    auto allows = [&](const auto& graphic) { return !graphic || graphic->IsRaycastLocationValid(point); };
    // One handler in reach is enough, but a single graphic that refuses the point blocks the tap.
    return std::ranges::any_of(parts.handlers, reaches) && std::ranges::all_of(parts.graphics, allows);
}

void DrawInterface(Size size) {
    Painter& painter = Shared<Painter>();
    for (int restarts = 0;; ++restarts) {
        painter.Clear();
        Shared<Interface>().Visit([&](const Shown& shown) { painter.Add(shown); });
        // When the atlas fills up, everything is collected again after StartOver, at most three
        // times; the fourth pass is drawn even if the atlas is full.
        if (!Shared<Atlas>().Full() || restarts == kMostAtlasRestarts) break;
        Shared<Atlas>().StartOver(restarts > 0);
    }
    painter.Draw(size);
}

}  // namespace vestiq
