/*
 * Turns an upgrade record into its display label, ties its members to their JSON names and rejects
 * values out of range. The type decides how the value is taken: a level cap is an amount to add,
 * any other a factor around 1. Both text tables are indexed by the number of the enum value, so
 * their order must follow UpgradeType.
 */
#include "simulation/records/upgrade_data_object.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/culture.h"
#include "simulation/records/extent.h"

namespace vestiq {
namespace {

constexpr int kMostLevels = 1000;

// A label missing at the end would still compile, as an empty text. The level caps' labels bring
// their own plus sign, as only a bare number follows them.
constexpr std::string_view kLabels[kUpgradeTypes] = {"price ",
                                                     "Customer rate ",
                                                     "sale time ",
                                                     "Manager capacity ",
                                                     "All order sizes ",
                                                     "max level +",
                                                     "All items max level +",
                                                     "upgrade price ",
                                                     "Manager upgrade price ",
                                                     "Thief reward ",
                                                     "Bronze VIP reward ",
                                                     "Silver VIP reward ",
                                                     "Gold VIP reward "};

// A double holds 1.15 as a little less, which must not cost it a per cent.
std::string FactorText(double value) {
    double change = std::abs(value - 1);
    // Factors from 2 up are shown as multiples: 2 gives "x2", but 1.5 gives "+50%".
    if (change >= 1) return "x" + FormatNumber(value);
    // The cast drops the fraction. For 1.15 the product is 14.99..., which the small addend lifts
    // to 15; 1.159 still shows "+15%".
    return fmt::format("{}{}%", value < 1 ? '-' : '+', static_cast<int>(100 * change + 1e-9));
}

}  // namespace

std::span<const std::string_view> EnumNames(UpgradeType) {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::string_view kNames[kUpgradeTypes] = {
        "ItemPrice",       "CustomerRate",     "ItemSaleTime",     "ManagerCapacity",     "OrderSize",
        "ItemLevelCap",    "AllItemsLevelCap", "TillUpgradePrice", "ManagerUpgradePrice", "ThiefReward",
        "BronzeVIPReward", "SilverVIPReward",  "GoldVIPReward"};
    return kNames;
}

std::string UpgradeDataObject::Description() const {
    auto type = static_cast<size_t>(upgradeType);
    // A negative type has become a huge size_t, so this one test keeps both ends out of the table.
    if (type >= kUpgradeTypes) return "";
    return std::string(kLabels[type]) + (IsLevelCap(upgradeType) ? FormatNumber(value) : FactorText(value));
}

void UpgradeDataObject::Members(const JsonArchive& json) {
    json.NamedMember("upgradeType", upgradeType);
    json.Member("cost", cost);
    json.Member("cost2", cost2);
    json.Member("value", value);
    json.Member("levels", levels);
}

void UpgradeDataObject::Check() const {
    Require(levels <= kMostLevels, "an upgrade may have at most 1000 levels");
    Require(IsLevelCap(upgradeType) || value > 0, "an upgrade's factor must be above 0");
    // The factor counts once for each level, so the limit is on the final product: 0.9 over 10
    // levels leaves about 0.35.
    Require(upgradeType != UpgradeType::ItemSaleTime || std::pow(value, levels) >= kShortestInterval,
            "a sale time must stay above 0");
}

}  // namespace vestiq
