#pragma once

#include <vector>

#include "simulation/store/upgrade_manager.h"

namespace vestiq {

class Store;

enum class Bottleneck { Tills, Items, Manager, Customers };

// What holds a store back right now.
Bottleneck FindBottleneck(const Store& store);

// A store as the few numbers that decide its income, so that a purchase can be tried before it is made.
// It takes demand to be even, as it is over many trends.
struct StoreModel {
    struct Good {
        double price;
        double saleTime;
    };

    explicit StoreModel(const Store& store);

    // Each is money a second. What the tills take and what the manager can carry are before the earning bonus.
    double Sales() const;
    double Carrying() const { return capacity / tourTime; }
    double Income() const;

    void SetManager(const Store& store, int levelsAhead);
    // An upgrade that does nothing for the income changes nothing.
    void Apply(const UpgradeManager::Upgrade& upgrade);

    std::vector<Good> goods;
    std::vector<double> orders;
    double customersPerSecond;
    double capacity = 0;
    double tourTime = 0;
    double setupBonus;
    double earningBonus;
};

}  // namespace vestiq
