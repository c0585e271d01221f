#pragma once

#include "engine/ui/graphics/ui_particles.h"
#include "engine/ui/text/text.h"
#include "framework/tween/tween.h"

namespace vestiq {

class Store;

// Compares what a store earns with what its best setup would earn.
class BestSetupDial : public Component {
public:
    // The needle, which turns from -100 degrees at nothing to 100 at the best.
    Ref<Object> healthDial;
    Ref<Text> healthText;
    Ref<UiParticles> maxHealthFX;
    Ref<UiParticles> reachedMaxHealthFX;

    // It shows nothing new before the lesson on trends.
    void Refresh(const Store& store);
    float CurrentHealth() const { return currentHealth; }

private:
    void OnCreate() override { Turn(0); }
    void Turn(float health);
    void MoveNeedle();

    Tween healthTween;
    float previousHealth = 0;
    float currentHealth = 0;
};

}  // namespace vestiq
