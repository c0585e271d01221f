/*
 * Runs scene changes one at a time behind a cover. Load starts a DoLoad routine, which waits its
 * turn on `loading`, covers the screen, lets ReplaceScene swap the scene, then starts the fade and
 * runs the caller's action.
 */
#include "presentation/loading/async_level_loader.h"

#include "engine/scene/scenes.h"

namespace vestiq {

void AsyncLevelLoader::OnCreate() {
    // The cover has to outlive the scene that it hides.
    fader->GetObject()->KeepAcrossLoads();
    Services::Bind<ILevelLoader>(this);
}

void AsyncLevelLoader::Load(std::string scene, std::function<void()> onComplete) {
    StartRoutine(DoLoad(std::move(scene), std::move(onComplete)));
}

Routine AsyncLevelLoader::DoLoad(std::string scene, std::function<void()> onComplete) {
    while (loading) co_await EndOfFrame();
    loading = true;
    // `loading` clears before the fade ends, so an earlier fade may still be writing alpha.
    fade.Stop();
    fader->alpha = 1;
    fader->catchesTaps = true;
    spinner->SetActive(scene != currentScene);
    // Asking for the current scene loads nothing, but still covers, fades and runs the action.
    if (scene != currentScene) co_await ReplaceScene(scene);
    loading = false;
    currentScene = scene;
    fader->catchesTaps = false;
    // Started first, so that an action that fails cannot leave the screen covered.
    fade = Tween(1, 0, fadeTime, true).OnUpdate([this](float alpha) { fader->alpha = alpha; }).Start(this);
    if (onComplete) onComplete();
    while (fader->alpha > 0) co_await EndOfFrame();
}

Routine AsyncLevelLoader::ReplaceScene(std::string scene) {
    Scenes::LoadAsync(std::move(scene));
    while (Scenes::IsLoading()) {
        spinner->SetLocalRotation(spinner->LocalRotation() * Euler(0, 0, rotationSpeed));
        co_await EndOfFrame();
    }
}

}  // namespace vestiq
