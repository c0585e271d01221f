/*
 * Turns the finger's place along the knob's parent, or along the slider itself without a knob,
 * into a value, then moves knob and fill to match.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

namespace vestiq {

void Slider::SetValue(float wanted) {
    // Written so that NaN fails the comparison and becomes min.
    wanted = wanted > min ? std::min(wanted, max) : min;
    if (std::exchange(value, wanted) == wanted) return;
    Show();
    onValueChanged.Raise(value);
}

void Slider::OnDrag(Vec2 point, Vec2 /*delta*/) {
    Rect track = Place(knob ? knob->GetObject()->Parent() : GetObject()).ScreenRect();
    // From 0 to 10 on a track from 100 to 300, a finger at 150 gives 2.5.
    if (track.Width() > 0) SetValue(Lerp(min, max, (point.x - track.min.x) / track.Width()));
}

void Slider::Show() {
    float share = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
    if (fill) fill->SetFillAmount(share);
}

}  // namespace vestiq
