#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_particles.h"
#include "presentation/dialogs/panel.h"

namespace vestiq {

class BusinessEntityBase;

// Base of the panels that buy levels by 1, 10, 50 or as many as the money allows.
class LevelPanel : public Panel {
public:
    Ref<Text> level;
    // Fills on the way to the next milestone.
    Ref<FillGraphic> progress;
    Ref<Button> upgrade;
    Ref<Toggle> toggle1, toggle10, toggle50, toggleMax;
    Ref<UiParticles> bigUpgradeEffect;

    // Every 25th level that the player sees is a milestone, and from 100 on every 100th.
    static bool IsBigUpgrade(int previous, int current);
    static float FillAmount(int level);

    int UpgradeLevels() const;
    double UpgradeCost() const;

protected:
    virtual BusinessEntityBase& Entity() const = 0;
    virtual std::string_view BigUpgradeSound() const = 0;

    void OnCreate() override;
    void ShowLevel();
    bool PassedMilestone() const;

    // The level when the panel was opened.
    int initialLevel = 0;

private:
    void DoUpgrade();
};

}  // namespace vestiq
