#pragma once

#include "engine/ui/canvas.h"
#include "framework/tween/tween.h"
#include "simulation/ports/screens.h"

namespace vestiq {

// Loads a location's scene behind a cover with a spinner, and fades it in. A load waits for the one before it.
class AsyncLevelLoader : public Component, public ILevelLoader {
public:
    Ref<CanvasGroup> fader;
    Ref<Object> spinner;
    float fadeTime = 0.4f;
    // In degrees a frame.
    float rotationSpeed = -6;

    void Load(std::string scene, std::function<void()> onComplete) override;
    Routine DoLoad(std::string scene, std::function<void()> onComplete);
    // From the start of a load until its completion action.
    bool Loading() const { return loading; }

private:
    void OnCreate() override;
    Routine ReplaceScene(std::string scene);

    std::string currentScene;
    Tween fade;
    bool loading = false;
};

}  // namespace vestiq
