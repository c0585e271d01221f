#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

enum class BoostType { ManagerCapacity, Revenue, CustomerRate };

inline std::span<const std::string_view> EnumNames(BoostType) {
    static constexpr std::string_view kNames[] = {"ManagerCapacity", "Revenue", "CustomerRate"};
    return kNames;
}

// A multiplier for every store, which the player owns in units and uses one at a time.
struct BoostDataObject : GameDataObjectOf<BoostDataObject> {
    BoostType boostType = BoostType::ManagerCapacity;
    double value = 1;
    double duration = 0;

    // These two are in no document. The "{0}" of the description is the per cent gained or, from x2 on, the value.
    std::string sprite;
    std::string description;

    bool IsPermanent() const { return duration <= 0; }

    void Members(const JsonArchive& json) override {
        json.NamedMember("boostType", boostType);
        json.Member("value", value);
        json.Member("duration", duration);
    }

    void Check() const override { Require(value > 0, "a boost's value must be above 0"); }
};

// The catalogue of boosts.
struct BoostsData : GameDataObjectOf<BoostsData> {
    std::vector<Record<BoostDataObject>> boosts;

    void Members(const JsonArchive& json) override { json.Member("boosts", boosts); }
    void Check() const override { Require(AllPresent(boosts), "the catalogue names a boost that does not exist"); }
};

}  // namespace vestiq
