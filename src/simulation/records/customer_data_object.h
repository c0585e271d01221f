#pragma once

#include "framework/game_data/record.h"
#include "simulation/numbers.h"

namespace vestiq {

// How one shopper behaves. None of it is in the document, and each read of a varied number is a new draw.
struct CustomerDataObject : GameDataObjectOf<CustomerDataObject> {
    double findTillPeriod = 1;
    float browsingTime = 0;
    float browsingTimeVariance = 0;
    float vipBrowsingTime = 0;
    float vipBrowsingTimeVariance = 0;
    double idleBrowsingTime = 1;
    float idleBrowsingTimeVariance = 0;
    double itemPickupTime = 0;
    float itemPickupTimeVariance = 0;
    double waitTime = 0;
    float waitTimeVariance = 0;
    double speed = 1;
    float speedVariance = 0;

    double BrowsingTime() const { return Vary(browsingTime, browsingTimeVariance); }
    double VIPBrowsingTime() const { return Vary(vipBrowsingTime, vipBrowsingTimeVariance); }
    double IdleBrowsingTime() const { return Vary(idleBrowsingTime, idleBrowsingTimeVariance); }
    double ItemPickupTime() const { return Vary(itemPickupTime, itemPickupTimeVariance); }
    double WaitTime() const { return Vary(waitTime, waitTimeVariance); }
    double Speed() const { return Vary(speed, speedVariance); }

    // Twice the longest browse and pick-up.
    double Timeout() const {
        return 2 * (browsingTime * (1 + browsingTimeVariance) + itemPickupTime * (1 + itemPickupTimeVariance));
    }

    void Members(const JsonArchive&) override {}
};

}  // namespace vestiq
