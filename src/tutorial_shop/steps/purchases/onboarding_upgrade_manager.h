/*
 * Fits the level-up lesson to the manager. The manager's panel provides the upgrade and close
 * controls, the manager shown in it is the entity whose level is watched, and the panel's own open
 * and close events drive the states.
 */
#pragma once

#include "presentation/details/manager_details_ui.h"
#include "presentation/hud/ui.h"
#include "simulation/store/manager.h"
#include "tutorial_shop/steps/purchases/level_up_step.h"

namespace vestiq {

// It ends on its one message, whose continue control completes it.
class OnboardingUpgradeManager : public LevelUpStep {
public:
    OnboardingUpgradeManager()
        : LevelUpStep({Event::StartUpgradeManagerOnboarding, Event::OpenManagerDetails, Event::CloseManagerDetails}) {}

private:
    LevelPanel& Details() const override { return *Hud().managerDetails; }
    Ref<BusinessEntityBase> EntityInPanel() const override { return Hud().managerDetails->GetManager(); }
    void Conclude() override {
        panel->SetActive(true);
        Say(0);
    }
};

}  // namespace vestiq
