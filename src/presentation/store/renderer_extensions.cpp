#include "presentation/store/renderer_extensions.h"

#include "framework/tween/tween.h"

namespace vestiq {
namespace {

// It sits on the renderer's object, so a flash goes with what it lit.
struct RendererFlash : Component {
    explicit RendererFlash(Ref<MeshRenderer> renderer) : renderer(renderer) {}
    void OnDisable() override { renderer->whiteness = 0; }

    Ref<MeshRenderer> renderer;
    Tween fade;
};

}  // namespace

void RendererExtensions::Flash(Ref<MeshRenderer> renderer) {
    auto flash = renderer->Get<RendererFlash>();
    if (!flash) flash = renderer->GetObject()->Add<RendererFlash>(renderer);
    flash->fade.Stop();
    flash->fade = Tween(1, 0, 0.2f).OnUpdate([renderer](float value) { renderer->whiteness = value; }).Start(flash);
}

void SetPlaying(ParticleEffect& effect, bool playing) {
    if (playing != effect.IsPlaying()) playing ? effect.Play() : effect.Stop();
}

}  // namespace vestiq
