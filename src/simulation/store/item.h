#pragma once

#include "engine/math/color.h"
#include "simulation/numbers.h"
#include "simulation/ports/appearances.h"
#include "simulation/records/item_data_object.h"
#include "simulation/store/business_entity.h"

namespace vestiq {

// A product on display. Its upgrades take time, and a store researches one item at a time.
class Item : public BusinessEntity<ItemDataObject>, public WithAppearance<IItemAppearance> {
public:
    Color color;

    const std::string& Name() const { return GetObject()->Name(); }

    double Price() const { return PriceAt(Level()); }
    double NextLevelPrice() const { return PriceAt(Level() + 1.0); }
    double SaleTime() const { return SaleTimeAt(Level()); }
    double NextLevelSaleTime() const { return SaleTimeAt(Level() + 1.0); }
    // The most that one till can sell in a span.
    int SalesIn(double seconds) const { return ToCount(seconds / SaleTime()); }
    int MaxLevel() const;
    int TopLevel() const override { return MaxLevel(); }
    double UpgradeAdMinimumSkip() const { return data.BuiltIn().upgradeAdMinimumSkip.Get(Index(), Level()); }

    bool CanUnlock() const override;
    bool CanUpgrade(int levels) const override;
    // This one counts too.
    bool IsAnotherItemBeingUpgraded() const;

    void OnResetStore() override;

private:
    void OnCreate() override;
    void OnUnlocked() override;
    void OnUpgradeBought(int newLevel) override;

    double PriceAt(double level) const;
    double SaleTimeAt(double level) const;
};

}  // namespace vestiq
