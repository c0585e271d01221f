/*
 * Reads the balance numbers that stores share, then checks the ones that could turn a payment
 * negative or break the fixed number of tills. The store-indexed curves reach as far as
 * MostStores, so the outcome depends on which businesses are live as well as on this record.
 */
#include "simulation/records/store_balance_data_object.h"

#include <algorithm>

#include "simulation/numbers.h"
#include "simulation/records/extent.h"
#include "simulation/records/store_data_object.h"

namespace vestiq {

// The base call brings in the unlock and upgrade curves; the rest are this record's own.
void StoreBalanceDataObject::Members(const JsonArchive& json) {
    BusinessEntityDataObject::Members(json);
    json.Member("rewardedVideoBonusDuration", rewardedVideoBonusDuration);
    json.Member("rewardedVideoBonusMaxDuration", rewardedVideoBonusMaxDuration);
    json.Member("rewardedVideoBonusMultiplier", rewardedVideoBonusMultiplier);
    json.Member("rewardedVideoVisitMultiplier", rewardedVideoVisitMultiplier);
    json.Member("rewardedVideoItemUpgradeFastForward", rewardedVideoItemUpgradeFastForward);
    json.Member("maxItemLevel", maxItemLevel);
    json.Member("tillCapacity", tillCapacity);
    json.Member("numberOfTills", numberOfTills);
    json.Member("thiefRewardFactor", thiefRewardFactor);
    json.Member("thiefRewardFactorVariance", thiefRewardFactorVariance);
    json.Member("bronzeVIPFactor", bronzeVIPFactor);
    json.Member("silverVIPFactor", silverVIPFactor);
    json.Member("goldVIPFactor", goldVIPFactor);
    json.Member("accountantDuration", accountantDuration);
    json.Member("accountantMaxDuration", accountantMaxDuration);
}

void StoreBalanceDataObject::Check() const {
    Require(rewardedVideoBonusMultiplier > 0, "the revenue bonus must be above 0");
    // A thief's reward varies by up to its spread either way, and neither it nor a VIP's sale may take money away.
    Require(thiefRewardFactor >= 0, "a thief's reward must not be negative");
    // The spread is a share of the factor. A factor of 2 with a spread of 1 reaches down to 0,
    // whereas 1.5 would reach -1 and take money away.
    Require(thiefRewardFactorVariance >= 0 && thiefRewardFactorVariance <= 1,
            "the spread of a thief's reward must be between 0 and 1");
    // Testing the smallest of the three covers them all; 0 is allowed.
    Require(std::min({bronzeVIPFactor, silverVIPFactor, goldVIPFactor}) >= 0, "a VIP's factor must not be negative");
    for (int store = 0, stores = MostStores(); store < stores; ++store) {
        // The curve comes from the document, but the number of tills is fixed in code by
        // kTillsPerStore, so both must agree at every store index.
        Require(ToCount(numberOfTills.Get(store)) == kTillsPerStore, "every store must have 8 tills");
    }
}

}  // namespace vestiq
