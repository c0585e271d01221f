#pragma once

#include <optional>

#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/stack.h"

namespace vestiq {

// Makes a raised plate answer its control: it sinks under a finger, greys when it cannot be used, and lights up while
// its toggle is on. The plate's colour is written only when one of those changes, so others may tint it too.
class RaisedLook : public Component {
public:
    RaisedLook(SpriteRef sunkSprite, float sunk) : sunkSprite(std::move(sunkSprite)), sunk(sunk) {}

    // For a toggle: its colour while on. Its letters are then white, and ink otherwise.
    std::optional<Color> onColor;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowPressed();
    void ShowColor();
    bool IsOn() const;

    SpriteRef sunkSprite;
    float sunk;
    Ref<PointerHandler> control;
    Ref<Image> plate;
    Color ownColor;
    bool pressed = false;
    bool usable = true;
    bool on = false;
};

}  // namespace vestiq
