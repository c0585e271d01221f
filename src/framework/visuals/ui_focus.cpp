/*
 * Finds where the hole goes and draws the rest of the element. Each way of focusing gives Frame a
 * rectangle and a position, and Frame sets the hole that OnPopulateMesh leaves out.
 */
#include "framework/visuals/ui_focus.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace vestiq {

void UIFocus::FocusOn(Vec2 position, Vec2 size) { Frame({}, position, size, {}); }

void UIFocus::FocusOn(Ref<Element> target, Vec2 padding, Vec2 offset) {
    Frame(target->LocalRect(), target->GetObject()->Position(), padding, offset);
}

// Under a world canvas only the canvas has a place in the world; its elements know theirs on the screen.
void UIFocus::FocusOnWorld(Ref<Element> target, Vec2 padding, Vec2 offset) {
    bool onCanvas = target->GetInParent<Canvas>() != nullptr;
    Vec2 position =
        onCanvas ? target->ToScreen().origin : Vec2(Camera::Main()->ToScreen(target->GetObject()->Position()));
    Frame(target->LocalRect(), position, padding, offset);
}

// The padding is split between the two sides, so an empty rectangle with a padding of 100 gives a
// hole from -50 to 50 around the position. The offset is added after ToLocal, in this element's
// units.
void UIFocus::Frame(const Rect& around, Vec2 position, Vec2 padding, Vec2 offset) {
    Vec2 origin = Vec2(GetObject()->ToLocal({position, 0})) + offset;
    SetRect({origin + around.min - padding / 2.0f, origin + around.max + padding / 2.0f});
}

void UIFocus::OnPopulateMesh(UiMesh& toFill) {
    const Rect& whole = GetElement().LocalRect();
    auto band = [&](float left, float from, float right, float to) {
        toFill.AddQuad({Vec2(left, from), Vec2(right, from), Vec2(right, to), Vec2(left, to)}, GetColor(),
                       UiMesh::Corners());
    };
    // Two bands span the whole width and two only the height of the hole, so for a hole inside the
    // element a translucent colour is not laid twice.
    band(whole.min.x, whole.min.y, whole.max.x, hole.min.y);
    band(whole.min.x, whole.max.y, whole.max.x, hole.max.y);
    band(whole.min.x, hole.min.y, hole.min.x, hole.max.y);
    band(hole.max.x, hole.min.y, whole.max.x, hole.max.y);
}

}  // namespace vestiq
