/*
 * Sizes and places the tree of elements in two passes. Measure goes down the tree, refreshes the
 * lists of parts and works out preferred widths from the leaves up. Resize then goes from the top
 * down: it fixes an element's rectangle, lets the arrangement place the flowing children and
 * places the others by their anchors, and PlaceChild resizes each in turn. Heights are asked for
 * during placing, because they depend on the width. Measure has to come first, since placing reads
 * the parts, density and widths it stores.
 */
#include "engine/ui/layout/element.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/graphic.h"

namespace vestiq {

Ref<Object> Element::Create(std::string name, Ref<Object> parent) {
    auto object = Object::Create(std::move(name), parent);
    object->Add<Element>();
    return object;
}

Element& Element::Sized(float width, float height) {
    size = {width, height};
    return *this;
}

Element& Element::AtLeast(float width, float height) {
    minSize = {width, height};
    return *this;
}

Element& Element::AtMost(float width, float height) {
    maxSize = {width, height};
    return *this;
}

Element& Element::Grow(float share) {
    grow = share;
    return *this;
}

Element& Element::Pivot(Vec2 point) {
    pivot = point;
    return *this;
}

Element& Element::At(Vec2 point, Vec2 by) {
    // The pivot takes the same point as the anchors, so an element at the top right has its own
    // top right corner there and lies inside the parent.
    anchorMin = anchorMax = pivot = point;
    offset = by;
    floating = true;
    return *this;
}

Element& Element::Across(float height, float sideMargin, float up) {
    // At also resets pivot and offset; only then are the x anchors pulled apart, so the width
    // spans the parent while the height still fits the content.
    At({0.5f, height}, {0, up});
    anchorMin.x = 0;
    anchorMax.x = 1;
    margin = {sideMargin, 0};
    return *this;
}

Element& Element::Fill(Insets within) {
    At(anchor::centre);
    anchorMin = anchor::bottomLeft;
    anchorMax = anchor::topRight;
    margin = within;
    return *this;
}

Affine Element::ToScreen() const {
    // A canvas ends the climb with its own transform. Without a canvas or an Element above, the
    // result is relative to the object's parent.
    if (auto canvas = Get<Canvas>()) return canvas->ToScreen();
    auto parent = GetObject()->Parent();
    auto above = parent ? parent->Get<Element>() : nullptr;
    return above ? above->ToScreen() * Affine::Of(*GetObject()) : Affine::Of(*GetObject());
}

template <class Ask>
float Element::Preferred(int axis, Ask ask) const {
    // A set size skips both limits. Otherwise an arrangement alone decides and the element's own
    // graphics are not asked, and maxSize wins if it is below minSize.
    if (size[axis] > 0) return size[axis];
    float wanted = minSize[axis];
    if (parts.arrangement) {
        wanted = std::max(wanted, ask(*parts.arrangement));
    } else {
        for (const auto& graphic : parts.graphics) wanted = std::max(wanted, ask(*graphic));
    }
    return std::min(wanted, maxSize[axis]);
}

float Element::PreferredHeight(float width) {
    // Only the last width is remembered, which saves repeated work when measuring and arranging
    // ask for the same one.
    if (knownHeight.x != width)
        knownHeight = {width, Preferred(1, [width](ISized& part) { return part.PreferredHeight(width); })};
    return knownHeight.y;
}

void Element::Measure(float pixelsPerPoint) {
    // The parts are searched again only when the object's revision has changed since the last
    // Measure.
    if (std::exchange(partsRevision, GetObject()->Revision()) != GetObject()->Revision()) FindParts();
    density = pixelsPerPoint;
    parts.flowing.clear();
    for (const auto& child : parts.children) {
        // Children go first, because the arrangement adds up their preferred widths below.
        child->Measure(density);
        if (parts.arrangement && !child->floating) parts.flowing.push_back(child);
    }
    preferredWidth = Preferred(0, [](ISized& part) { return part.PreferredWidth(); });
    // Forgets the cached height, as the content may have changed while the width has not.
    knownHeight.x = -1;
}

// A canvas under another is laid out and drawn on its own.
void Element::FindParts() {
    parts.children.clear();
    parts.graphics.clear();
    parts.handlers.clear();
    parts.arrangement = nullptr;
    parts.group = nullptr;
    for (const auto& owned : GetObject()->Components()) {
        // Stopped components and inactive children are left out, so they take no room in the
        // layout.
        if (!owned->IsRunning() || owned.get() == this) continue;
        Ref<Component> component = owned.get();
        if (auto graphic = component.As<Graphic>()) {
            parts.graphics.push_back(graphic);
            continue;
        }
        if (auto arrangement = component.As<IArrangement>()) parts.arrangement = arrangement;
        if (auto handler = component.As<PointerHandler>()) parts.handlers.push_back(handler);
        if (auto group = component.As<CanvasGroup>()) parts.group = group;
    }
    for (const auto& child : GetObject()->Children()) {
        if (!child->IsActiveInScene()) continue;
        auto element = child->Get<Element>();
        if (element && !element->isCanvas) parts.children.push_back(element);
    }
}

float Element::Snap(float length) const { return std::round(length * density) / density; }

void Element::PlaceChild(Element& child, const Rect& area) const {
    // Counts from the parent's lower corner in whole pixels. At density 2, 1.25 points are 2.5
    // pixels, and floor(3.001) gives 3 pixels or 1.5 points. Both corners are snapped on their
    // own, so neighbours that share an edge still meet.
    auto snapped = [&](Vec2 point) { return rect.min + glm::floor((point - rect.min) * density + 0.501f) / density; };
    Vec2 corner = snapped(area.min);
    // Rounding again removes the error of the subtraction, and the lower bound keeps a squeezed
    // child from turning inside out.
    Vec2 extent = glm::max(glm::round((snapped(area.max) - corner) * density) / density, 0.0f);
    Vec2 place = corner + extent * child.pivot;
    if (place != child.placed) {
        Object& object = *child.GetObject();
        // Only the change of place is applied, so a shift made elsewhere survives: placed at 10
        // and moved to 13, a new place of 20 gives 23.
        object.SetLocalPosition(object.LocalPosition() - Vec3(child.placed, 0) + Vec3(place, 0));
        child.placed = place;
    }
    child.Resize(extent);
}

void Element::Resize(Vec2 extent) {
    // Puts the pivot at the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    rect = {-extent * pivot, extent * (1.0f - pivot)};
    if (parts.arrangement) parts.arrangement->Arrange(rect);
    for (const auto& child : parts.children) {
        if (!parts.arrangement || child->floating) PlaceChild(*child, child->AnchoredIn(rect));
    }
}

Rect Element::AnchoredIn(const Rect& parent) {
    Rect area{glm::mix(parent.min, parent.max, anchorMin), glm::mix(parent.min, parent.max, anchorMax)};
    // The x axis must come first, because the height on the y axis depends on the finished width.
    for (int axis : {0, 1}) {
        if (anchorMin[axis] != anchorMax[axis]) {
            area.min[axis] += margin.low[axis];
            area.max[axis] -= margin.high[axis];
        } else {
            float length = axis == 0 ? preferredWidth : PreferredHeight(area.Width());
            // Equal anchors leave a single point here: at 100, a length of 40 with pivot 0.5 runs
            // from 80 to 120.
            area.min[axis] -= length * pivot[axis];
            area.max[axis] = area.min[axis] + length;
        }
    }
    return {area.min + offset, area.max + offset};
}

}  // namespace vestiq
