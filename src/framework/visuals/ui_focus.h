#pragma once

#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// Covers its element but for one rectangular hole: a spotlight.
class UIFocus : public SpriteGraphic {
public:
    // What the two Update functions look at.
    Ref<Object> trackObject;

    // The hole, in the element's own space.
    const Rect& GetRect() const { return hole; }
    void SetRect(const Rect& value) { Change(hole, value); }

    // Centres a hole of `size` points on a point of the screen.
    void FocusOn(Vec2 position, Vec2 size);
    // The hole is another element, grown by `padding` in all and moved by `offset`.
    void FocusOn(Ref<Element> target, Vec2 padding, Vec2 offset);
    // The same for an element that stands in the world, seen through the main camera.
    void FocusOnWorld(Ref<Element> target, Vec2 padding, Vec2 offset);

    void UpdateTrackedObject() { FocusOn(trackObject->Position(), Vec2(100)); }
    void UpdateTrackedRect() { FocusOn(trackObject->Get<Element>(), Vec2(20), {}); }

private:
    void OnPopulateMesh(UiMesh& toFill) override;
    void Frame(const Rect& around, Vec2 position, Vec2 padding, Vec2 offset);

    Rect hole;
};

}  // namespace vestiq
