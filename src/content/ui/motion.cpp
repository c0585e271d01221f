#include "content/ui/motion.h"

#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/ui/canvas.h"
#include "framework/tween/tween.h"

namespace vestiq {
namespace {

constexpr float kPopSeconds = 0.24f;
constexpr float kFadeSeconds = 0.12f;

}  // namespace

void PopIn::OnEnable() {
    Tween(from, 1, kPopSeconds, true)
        .BackOut()
        .OnUpdate([this](float scale) { GetObject()->SetLocalScale(Vec3(scale)); })
        .Start(this);
}

// It never starts from nothing, so that it takes taps from its first frame.
void FadeIn::OnEnable() {
    Tween(0.1f, 1, kFadeSeconds, true).OnUpdate([this](float alpha) { Get<CanvasGroup>()->alpha = alpha; }).Start(this);
}

void Spin::OnUpdate() {
    GetObject()->SetLocalRotation(Euler(0, 0, static_cast<float>(std::fmod(-speed * Time::RealNow(), 360))));
}

}  // namespace vestiq
