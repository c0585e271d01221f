/*
 * Fits the level-up lesson to whichever till its panel shows, with that panel's open and close
 * events driving the states.
 */
#pragma once

#include "presentation/details/till_details_ui.h"
#include "presentation/hud/ui.h"
#include "simulation/store/till.h"
#include "tutorial_shop/steps/purchases/level_up_step.h"

namespace vestiq {

class OnboardingUpgradeTill : public LevelUpStep {
public:
    OnboardingUpgradeTill()
        : LevelUpStep({Event::StartUpgradeTillOnboarding, Event::OpenTillDetails, Event::CloseTillDetails}) {}

private:
    LevelPanel& Details() const override { return *Hud().tillDetails; }
    Ref<BusinessEntityBase> EntityInPanel() const override { return Hud().tillDetails->GetTill(); }
    // There is no closing message: shutting the panel after an upgrade completes the lesson.
    void Conclude() override { OnComplete(); }
};

}  // namespace vestiq
