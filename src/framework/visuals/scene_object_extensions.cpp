/*
 * Plays colour and scale effects as tweens. The RunningEffect component on the object holds the
 * tween and the value from before it, by which a second call finds an effect under way.
 */
#include "framework/visuals/scene_object_extensions.h"

#include "framework/tween/tween.h"

namespace vestiq {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kPulseSeconds = 0.5f;

// A tween on an object, and the value from before it began.
template <class T>
struct RunningEffect : Component {
    Tween tween;
    T before;

    void OnDestroy() override { tween.Stop(); }
};
using RunningFlash = RunningEffect<Color>;
using RunningPulse = RunningEffect<Vec3>;

}  // namespace

void SceneObjectExtensions::Flash(Ref<Graphic> graphic, Ref<Component> owner) {
    auto flash = graphic->Get<RunningFlash>();
    // The new flash must start from the real colour, not from one still part white.
    if (flash && !flash->tween.Finished()) graphic->SetColor(flash->before);
    if (!flash) flash = graphic->GetObject()->Add<RunningFlash>();
    flash->tween.Stop();
    flash->before = graphic->GetColor();
    auto blend = [graphic, base = flash->before](float whiteness) {
        if (graphic) graphic->SetColor(Lerp(base, kWhite, whiteness));
    };
    flash->tween = Tween(1, 0, kFlashSeconds).OnUpdate(blend).Start(owner ? owner : Ref<Component>(graphic));
}

void SceneObjectExtensions::Pulse(Ref<Object> object, float factor, bool unscaled, Ref<Component> owner) {
    // A second pulse would take a half-swung scale for the resting one.
    if (object->Get<RunningPulse>()) return;
    auto pulse = object->Add<RunningPulse>();
    pulse->before = object->LocalScale();
    auto scale = [object, base = pulse->before](float times) {
        if (object) object->SetLocalScale(base * times);
    };
    // Each half takes 0.5 seconds, so a factor of 1.2 goes from 1 to 1.2 and back in a second.
    pulse->tween = Tween(1, factor, kPulseSeconds, unscaled)
                       .PingPong()
                       .OnUpdate(scale)
                       .Start(owner ? owner : Ref<Component>(pulse));
}

void SceneObjectExtensions::StopPulsing(Ref<Object> object) {
    auto pulse = object ? object->Get<RunningPulse>() : nullptr;
    if (!pulse) return;
    object->SetLocalScale(pulse->before);
    pulse->tween.Stop();
    // Pulse does nothing while this component is there, so it has to go.
    pulse->Destroy();
}

}  // namespace vestiq
