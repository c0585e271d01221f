/*
 * Brings an element to a chosen place in a scroll view by measuring both in screen pixels and
 * turning the distance into normalized scroll positions, one axis at a time.
 */
#include "framework/visuals/ui_extensions.h"

#include <algorithm>

#include "framework/tween/tween.h"

namespace vestiq {
namespace {

void ScrollAxis(Ref<ScrollView> view, int axis, float target, float time) {
    auto set = [view, axis](float value) {
        // Read afresh at every step, since the other axis may be scrolling too.
        Vec2 position = view->NormalizedPosition();
        position[axis] = value;
        view->SetNormalizedPosition(position);
    };
    if (view->movementType != ScrollView::MovementType::Unrestricted) target = std::clamp(target, 0.0f, 1.0f);
    if (time <= 0) return set(target);
    Tween(view->NormalizedPosition()[axis], target, time).OnUpdate(set).Start(view);
}

}  // namespace

void UIExtensions::Focus(Ref<ScrollView> view, Ref<Object> target, const Aim& aim, float time) {
    if (!target) return;
    auto aimedPoint = [&](const Rect& rect) { return glm::mix(rect.min, rect.max, aim.alignment); };
    Rect window = Place(view).ScreenRect();
    Vec2 gap = aimedPoint(window) - aimedPoint(Place(target).ScreenRect()) - aim.offset;
    Vec2 hidden = Place(aim.content ? aim.content : target->Parent()).ScreenRect().Extent() - window.Extent();
    for (int axis : {0, 1}) {
        // Under a pixel there is next to nothing to scroll, and the division below could be by 0.
        bool scrolls = (axis == 0 ? view->horizontal : view->vertical) && hidden[axis] >= 1;
        // With 500 pixels of content hidden and the target 100 beyond the aimed point, gap is -100
        // and the position rises by 0.2.
        if (scrolls) ScrollAxis(view, axis, view->NormalizedPosition()[axis] - gap[axis] / hidden[axis], time);
    }
}

void UIExtensions::Focus(Ref<ScrollView> view, Ref<Object> target, float time) { Focus(view, target, Aim(), time); }

bool UIExtensions::Intersects(Ref<Object> one, Ref<Object> other) {
    return Place(one).ScreenRect().Overlaps(Place(other).ScreenRect());
}

}  // namespace vestiq
