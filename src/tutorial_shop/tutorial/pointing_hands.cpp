#include "tutorial_shop/tutorial/pointing_hands.h"

#include <cmath>
#include <numbers>

#include "engine/core/frame_time.h"
#include "engine/ui/canvas.h"

namespace vestiq {
namespace {

// In points. The tip of the finger lies this far above the bottom of the hand's icon.
constexpr float kFingertip = 6;
constexpr float kRise = 8;
constexpr double kBobSeconds = 1;

float Bob() {
    double phase = std::fmod(Time::RealNow(), 2 * kBobSeconds) / kBobSeconds;
    return kRise * static_cast<float>(0.5 - 0.5 * std::cos(phase * std::numbers::pi));
}

}  // namespace

// The arrow's canvas stands at the middle of the sign, and so of its buttons.
void HandOverButton::OnLateUpdate() {
    Element& hand = *Get<Element>();
    hand.offset = {button->LocalPosition().x, Bob() - kFingertip + 1};
}

void HandOverControl::PointAt(Ref<Object> control, Vec2 where) {
    target = control;
    along = where;
}

void HandOverControl::OnLateUpdate() {
    bool shown = target && target->IsActiveInScene() && target->Get<Element>();
    hand->SetActive(shown);
    if (!shown) return;
    Rect rect = target->Get<Element>()->ScreenRect();
    Vec2 tip = (rect.min + (rect.max - rect.min) * along) / Canvas::ScreenDensity();
    Element& icon = *hand->Get<Element>();
    icon.anchorMin = icon.anchorMax = {0, 0};
    icon.pivot = {0.5f, 0};
    icon.offset = tip + Vec2(0, Bob() - kFingertip);
}

}  // namespace vestiq
