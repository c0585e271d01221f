#pragma once

#include "framework/game_data/record.h"
#include "simulation/kernel/function.h"

namespace vestiq {

enum class UpgradeType {
    ItemPrice,
    CustomerRate,
    ItemSaleTime,
    ManagerCapacity,
    OrderSize,
    ItemLevelCap,
    AllItemsLevelCap,
    TillUpgradePrice,
    ManagerUpgradePrice,
    ThiefReward,
    BronzeVIPReward,
    SilverVIPReward,
    GoldVIPReward
};

inline constexpr size_t kUpgradeTypes = 13;

std::span<const std::string_view> EnumNames(UpgradeType);

// Level caps add up; every other upgrade is a factor.
inline bool IsLevelCap(UpgradeType type) {
    return type == UpgradeType::ItemLevelCap || type == UpgradeType::AllItemsLevelCap;
}

inline bool IsPerItem(UpgradeType type) {
    return type == UpgradeType::ItemPrice || type == UpgradeType::ItemSaleTime || type == UpgradeType::ItemLevelCap;
}

inline bool IsPerTill(UpgradeType type) { return type == UpgradeType::TillUpgradePrice; }

// A line of one-off store upgrades.
struct UpgradeDataObject : GameDataObjectOf<UpgradeDataObject> {
    UpgradeType upgradeType = UpgradeType::ItemPrice;
    // By level for the whole store; by index and level for one item or till.
    Function cost;
    Function2 cost2;
    double value = 1;
    int levels = 0;

    // Such as "Customer rate +10%". For one item or till it follows that one's name: "price x2".
    std::string Description() const;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

}  // namespace vestiq
