#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "framework/tween/easing.h"

namespace vestiq {

// Eases one float over time, as a routine of the component it is started on. Copies are the same tween, and it runs on
// whether or not one is kept:
//
//     fade.Stop();
//     fade = Tween(1, 0, 0.5f).QuadOut().OnUpdate([this](float v) { SetAlpha(v); }).Start(this);
class Tween {
public:
    enum class LoopType { None, Restart, PingPong };
    using Curve = float (*)(float t, float b, float c, float d);

    using Quad = easing::Quad;
    using Cubic = easing::Cubic;
    using Quart = easing::Quart;
    using Quint = easing::Quint;
    using Sine = easing::Sine;
    using Expo = easing::Expo;
    using Circ = easing::Circ;
    using Elastic = easing::Elastic;
    using Back = easing::Back;
    using Bounce = easing::Bounce;

    // No tween at all; stopping it does nothing.
    Tween() = default;
    // Linear, and in game time unless `unscaled`.
    Tween(float start, float end, float duration, bool unscaled = false);

    static float Linear(float t, float b, float c, float d) { return t * c / d + b; }

    Tween& Linear() { return Ease(Linear); }
    Tween& QuadIn() { return Ease(Quad::In); }
    Tween& QuadOut() { return Ease(Quad::Out); }
    Tween& QuadInOut() { return Ease(Quad::InOut); }
    Tween& CubicIn() { return Ease(Cubic::In); }
    Tween& CubicOut() { return Ease(Cubic::Out); }
    Tween& CubicInOut() { return Ease(Cubic::InOut); }
    Tween& QuartIn() { return Ease(Quart::In); }
    Tween& QuartOut() { return Ease(Quart::Out); }
    Tween& QuartInOut() { return Ease(Quart::InOut); }
    Tween& QuintIn() { return Ease(Quint::In); }
    Tween& QuintOut() { return Ease(Quint::Out); }
    Tween& QuintInOut() { return Ease(Quint::InOut); }
    Tween& SineIn() { return Ease(Sine::In); }
    Tween& SineOut() { return Ease(Sine::Out); }
    Tween& SineInOut() { return Ease(Sine::InOut); }
    Tween& ExpoIn() { return Ease(Expo::In); }
    Tween& ExpoOut() { return Ease(Expo::Out); }
    Tween& ExpoInOut() { return Ease(Expo::InOut); }
    Tween& CircIn() { return Ease(Circ::In); }
    Tween& CircOut() { return Ease(Circ::Out); }
    Tween& CircInOut() { return Ease(Circ::InOut); }
    Tween& ElasticIn() { return Ease(Elastic::In); }
    Tween& ElasticOut() { return Ease(Elastic::Out); }
    Tween& ElasticInOut() { return Ease(Elastic::InOut); }
    Tween& BackIn() { return Ease(Back::In); }
    Tween& BackOut() { return Ease(Back::Out); }
    Tween& BackInOut() { return Ease(Back::InOut); }
    Tween& BounceIn() { return Ease(Bounce::In); }
    Tween& BounceOut() { return Ease(Bounce::Out); }
    Tween& BounceInOut() { return Ease(Bounce::InOut); }

    Tween& Restart();
    Tween& PingPong();
    Tween& OnUpdate(std::function<void(float)> update);
    // Runs at the end of every run, which is each half of a ping-pong.
    Tween& OnFinished(std::function<void()> finished);

    // Takes the first step at once, then one at the end of every frame. After Stop it goes on from where it was.
    Tween& Start(Ref<Component> owner);
    // Runs no callback.
    void Stop();

    bool Finished() const;
    bool IsRunning() const;

private:
    struct Run;

    Tween& Ease(Curve curve);
    static Routine Play(std::shared_ptr<Run> run, int turn);

    std::shared_ptr<Run> run;
};

}  // namespace vestiq
