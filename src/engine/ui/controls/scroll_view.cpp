/*
 * Moves its content by changing `scrolled`, which Arrange turns into the content's place. Drags
 * and the wheel change it directly; OnLateUpdate adds the glide and the pull back from beyond an
 * end, and waits while a drag lasts. Arrange also sets `range`, on which Overshoot and the
 * normalized position rely, so these go by the latest layout.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"

namespace vestiq {
namespace {

// Each is the rate, per second, at which something dies away.
constexpr float kGlideFriction = 3;
constexpr float kEdgeFriction = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 25;

constexpr float kPointsPerNotch = 80;
constexpr float kRestingSpeed = 5;
// Pulled this many points past its end, the content follows the finger at half speed.
constexpr float kElasticGive = 20;

// The share left after this frame. Being exponential, it makes two short frames decay as much as
// one of their joint length: at rate 3, half a second leaves about 0.22.
float Remaining(float rate) { return std::exp(-rate * Time::RealDelta()); }

}  // namespace

void ScrollView::OnCreate() {
    element = Get<Element>();
    element->clips = true;
}

void ScrollView::OnDisable() {
    velocity = {};
    dragging = false;
}

Ref<Element> ScrollView::Content() const {
    const auto& flowing = element->GetParts().flowing;
    return flowing.empty() ? nullptr : flowing.front();
}

Vec2 ScrollView::NormalizedPosition() const {
    // The vertical axis is turned round: 50 points scrolled of 200 give 0.75.
    return {range.x > 0 ? scrolled.x / range.x : 0, range.y > 0 ? 1 - scrolled.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    scrolled = Vec2(position.x, 1 - position.y) * range;
    velocity = {};
}

float ScrollView::PreferredWidth() { return Content() ? Content()->PreferredWidth() : 0; }

float ScrollView::PreferredHeight(float width) {
    return Content() ? Content()->PreferredHeight(horizontal ? std::max(width, PreferredWidth()) : width) : 0;
}

void ScrollView::Arrange(const Rect& area) {
    if (!Content()) return;
    Vec2 extent(horizontal ? std::max(area.Width(), element->Snap(PreferredWidth())) : area.Width(),
                vertical ? element->Snap(PreferredHeight(area.Width())) : area.Height());
    range = extent - area.Extent();
    // Less than 1.5 pixels of excess counts as none, so rounding cannot make fitting content
    // scroll. Negative ranges become 0 too.
    range *= glm::step(1.5f / element->Density(), range);
    if (movementType == MovementType::Clamped) scrolled -= Overshoot();
    // With a view from 0 to 100, content 300 high and 50 scrolled, the bottom lies at -150 and the
    // top at 150, which hides 50 points above.
    Vec2 corner(area.min.x - element->Snap(scrolled.x), area.max.y - extent.y + element->Snap(scrolled.y));
    element->PlaceChild(*Content(), {corner, corner + extent});
    if (thumb) ShowThumb(area.Height());
}

void ScrollView::ShowThumb(float viewHeight) {
    float whole = viewHeight + range.y;
    bool shown = range.y > 0;
    thumb->GetObject()->SetLocalScale(Vec3(shown ? 1 : 0));
    if (!shown) return;
    // A view of 100 in content of 400, scrolled by 150, spans 0.375 to 0.625. The thumb keeps at
    // least a tenth of the height, and the floor of 0.1 here keeps the next clamp's bounds in
    // order.
    thumb->anchorMax.y = std::clamp(1 - scrolled.y / whole, 0.1f, 1.0f);
    thumb->anchorMin.y = std::clamp(1 - (scrolled.y + viewHeight) / whole, 0.0f, thumb->anchorMax.y - 0.1f);
}

Vec2 ScrollView::Overshoot() const {
    return movementType == MovementType::Unrestricted ? Vec2() : scrolled - glm::clamp(scrolled, Vec2(), range);
}

bool ScrollView::TakesDrag(Vec2 travel) {
    dragging = std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
    return dragging;
}

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 delta) {
    // At 20 points past the end the divisor is 2, hence the half speed.
    Vec2 step = Vec2(-delta.x, delta.y) * Axes() / element->Density() / (1.0f + glm::abs(Overshoot()) / kElasticGive);
    scrolled += step;
    if (Time::RealDelta() > 0) velocity = Lerp(step / Time::RealDelta(), velocity, Remaining(kVelocityMemory));
}

bool ScrollView::TakesWheel(float notchesAway) {
    // The wheel moves the content sideways only when vertical scrolling is off.
    int axis = vertical ? 1 : 0;
    scrolled[axis] -= notchesAway * kPointsPerNotch;
    scrolled -= Overshoot();
    velocity = {};
    return true;
}

void ScrollView::OnLateUpdate() {
    if (dragging) return;
    Vec2 overshoot = Overshoot();
    for (int axis : {0, 1}) {
        velocity[axis] *= Remaining(overshoot[axis] != 0 ? kEdgeFriction : kGlideFriction);
        if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
        // The last half point is removed at once, since decay alone would never quite reach the
        // end.
        float kept = std::abs(overshoot[axis]) > 0.5f ? Remaining(kSpringBack) : 0;
        scrolled[axis] += velocity[axis] * Time::RealDelta() - overshoot[axis] * (1 - kept);
    }
}

}  // namespace vestiq
