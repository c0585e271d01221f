#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

// How often a store's customers, thieves and VIPs come.
struct CustomersDataObject : GameDataObjectOf<CustomersDataObject> {
    double customersPerSecond = 1;
    double marketingCampaignDuration = 0;
    double marketingCampaignMaxDuration = 0;
    double marketingCampaignMultiplier = 1;
    float thiefPeriod = 1;
    float thiefPeriodVariance = 0;
    float vipPeriod = 1;
    float vipPeriodVariance = 0;
    // Thresholds of one draw, so gold is the lowest and bronze the highest.
    float goldVIPProbability = 0;
    float silverVIPProbability = 0;
    float bronzeVIPProbability = 0;
    int goldVIPEntourage = 0;
    int silverVIPEntourage = 0;
    int bronzeVIPEntourage = 0;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

}  // namespace vestiq
