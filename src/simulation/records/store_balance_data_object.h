/*
 * Declares the balance numbers shared between stores: rewarded video bonuses, item level caps,
 * tills, thief and VIP factors, and the accountant's durations.
 */
#pragma once

#include "simulation/records/business_entity_data_object.h"

namespace vestiq {

// The numbers that all stores share. Its curves are read at the store's index.
struct StoreBalanceDataObject : BusinessEntityDataObject<StoreBalanceDataObject> {
    double rewardedVideoBonusDuration = 0;
    double rewardedVideoBonusMaxDuration = 0;
    double rewardedVideoBonusMultiplier = 1;
    double rewardedVideoVisitMultiplier = 1;
    double rewardedVideoItemUpgradeFastForward = 0;
    // HighestItemLevel also reads this curve, so raising it widens the range over which item
    // curves are checked.
    Function maxItemLevel;
    Function tillCapacity;
    Function numberOfTills;
    float thiefRewardFactor = 1;
    // A share of thiefRewardFactor, held between 0 and 1 by Check.
    float thiefRewardFactorVariance = 0;
    float bronzeVIPFactor = 1;
    float silverVIPFactor = 1;
    float goldVIPFactor = 1;
    double accountantDuration = 0;
    double accountantMaxDuration = 0;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

}  // namespace vestiq
