#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

struct OnboardingDataObject : GameDataObjectOf<OnboardingDataObject> {
    // Gems skip an item's research for nothing while its level is below this.
    int freeItemUpgradeSkips = 0;

    void Members(const JsonArchive& json) override { json.Member("freeItemUpgradeSkips", freeItemUpgradeSkips); }
};

}  // namespace vestiq
