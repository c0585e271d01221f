/*
 * Reads the rates and periods at which customers, thieves and VIPs arrive, and rejects those that
 * would put events too close together for time to advance.
 */
#include "simulation/records/customers_data_object.h"

#include <cmath>

#include "simulation/records/extent.h"

namespace vestiq {

void CustomersDataObject::Members(const JsonArchive& json) {
    json.Member("customersPerSecond", customersPerSecond);
    json.Member("marketingCampaignDuration", marketingCampaignDuration);
    json.Member("marketingCampaignMaxDuration", marketingCampaignMaxDuration);
    json.Member("marketingCampaignMultiplier", marketingCampaignMultiplier);
    json.Member("thiefPeriod", thiefPeriod);
    json.Member("thiefPeriodVariance", thiefPeriodVariance);
    json.Member("vipPeriod", vipPeriod);
    json.Member("vipPeriodVariance", vipPeriodVariance);
    json.Member("goldVIPProbability", goldVIPProbability);
    json.Member("silverVIPProbability", silverVIPProbability);
    json.Member("bronzeVIPProbability", bronzeVIPProbability);
    json.Member("goldVIPEntourage", goldVIPEntourage);
    json.Member("silverVIPEntourage", silverVIPEntourage);
    json.Member("bronzeVIPEntourage", bronzeVIPEntourage);
}

void CustomersDataObject::Check() const {
    // The rate is tested both plain and under a campaign, since a multiplier can push a sound rate
    // over the limit: 600 a second passes, but with a multiplier of 2 it becomes 1200 and fails.
    for (double rate : {customersPerSecond, customersPerSecond * marketingCampaignMultiplier}) {
        Require(rate > 0 && rate <= 1 / kShortestInterval, "the customer rate must be above 0 and at most 1000");
    }
    // The shortest period the spread allows is what counts: 60 seconds with a spread of 0.5 can
    // drop to 30, and a spread of 1 reaches 0 and fails. The absolute value treats a negative
    // spread alike.
    Require(thiefPeriod * (1 - std::abs(thiefPeriodVariance)) >= kShortestInterval, "the thief period must be above 0");
    Require(vipPeriod * (1 - std::abs(vipPeriodVariance)) >= kShortestInterval, "the VIP period must be above 0");
}

}  // namespace vestiq
