#pragma once

#include "simulation/store/store.h"

namespace vestiq {

// A store's money per second as its tills are set now, and as they could best be set, before any bonus.
struct SetupRates {
    explicit SetupRates(const Store& store)
        : best(store.GetBestSetup().money / Store::kSetupHorizon),
          current(store.IsBestSetup() ? best : store.Simulate(Store::kSetupHorizon).total / Store::kSetupHorizon) {}

    bool IsBest() const { return current == best; }

    double best;
    double current;
};

}  // namespace vestiq
