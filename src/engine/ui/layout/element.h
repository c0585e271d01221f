#pragma once

#include <limits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/layout/affine.h"
#include "engine/ui/layout/insets.h"

namespace vestiq {

class CanvasGroup;
class Element;
class Graphic;
class PointerHandler;

// Points of a rectangle, as anchors, pivots and alignments name them.
namespace anchor {
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

// A component that knows how much room its element would like.
class ISized {
public:
    virtual ~ISized() = default;
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
};

// A component that places those of its element's children that do not float.
class IArrangement : public ISized {
public:
    virtual void Arrange(const Rect& area) = 0;
};

// The rectangle of an object under a canvas, in points, with the object's origin at its pivot. A row, column or grid
// above it places it; otherwise its anchors do. Moving the object shifts it from that place, and scaling or turning it
// does not disturb its neighbours.
class Element : public Component {
public:
    // A new object with an Element.
    static Ref<Object> Create(std::string name, Ref<Object> parent);

    // Fractions of the parent's rectangle. Where they differ on an axis, the element spans them, less `margin`.
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Insets margin;
    Vec2 pivot = anchor::centre;
    Vec2 offset;
    // 0 on an axis fits the content, within the two limits.
    Vec2 size;
    Vec2 minSize;
    Vec2 maxSize{std::numeric_limits<float>::max()};
    // Its share of the room left in a row or column.
    float grow = 0;
    // Placed by its anchors even inside a row, column or grid.
    bool floating = false;
    // Nothing under it shows, or can be tapped, outside its rectangle.
    bool clips = false;

    Element& Sized(float width, float height);
    Element& Width(float width) { return Sized(width, size.y); }
    Element& Height(float height) { return Sized(size.x, height); }
    Element& AtLeast(float width, float height);
    Element& AtMost(float width, float height);
    Element& Grow(float share = 1);
    Element& Pivot(Vec2 point);
    // Floats with its own `point` on that point of the parent, moved by `by`.
    Element& At(Vec2 point, Vec2 by = {});
    // Floats across the parent's width, at the bottom (0), the top (1) or between.
    Element& Across(float height, float sideMargin = 0, float up = 0);
    // Floats over the whole parent.
    Element& Fill(Insets within = {});

    // As last laid out, with its edges on whole pixels.
    const Rect& LocalRect() const { return rect; }
    // Pixels to a point, as last laid out.
    float Density() const { return density; }
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Bounds(rect); }

    // What follows is for arrangements and canvases.
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight(float width);
    // Finds the parts and the preferred widths of all that is under it. Comes before any placing.
    void Measure(float pixelsPerPoint);
    void PlaceChild(Element& child, const Rect& area) const;
    // Takes a size and places its children.
    void Resize(Vec2 extent);
    float Snap(float length) const;

    // What runs on the object and under it, as last measured.
    struct Parts {
        std::vector<Ref<Element>> children;
        std::vector<Ref<Element>> flowing;
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<PointerHandler>> handlers;
        Ref<IArrangement> arrangement;
        Ref<CanvasGroup> group;
    };
    const Parts& GetParts() const { return parts; }

private:
    friend class Canvas;

    void FindParts();
    template <class Ask>
    float Preferred(int axis, Ask ask) const;
    Rect AnchoredIn(const Rect& parent);

    bool isCanvas = false;
    Parts parts;
    uint32_t partsRevision = 0;
    Rect rect;
    Vec2 placed;
    float density = 1;
    float preferredWidth = 0;
    // The preferred height (y) for the width (x) last asked about.
    Vec2 knownHeight;
};

// The element of an object, or of a component's object, for content to size and anchor.
inline Element& Place(Ref<Object> object) { return *object->Get<Element>(); }
inline Element& Place(Ref<Component> component) { return Place(component->GetObject()); }

}  // namespace vestiq
