#pragma once

#include "simulation/ports/port.h"
#include "simulation/save/persistence.h"

namespace vestiq {

class Store;

// The shop's model, whose timers run on the business clock. Without one, its part of the save is kept as it was read.
class IShop {
public:
    virtual ~IShop() = default;

    virtual double GetTick(double seconds) const { return seconds; }
    virtual void Tick(double /*seconds*/) {}
    virtual void Serialize(ShopPersistence& p) const { p = saved; }
    virtual void Deserialize(const ShopPersistence& p) { saved = p; }

    // A free gift is waiting.
    virtual bool ReadyToCollect() const { return false; }
    // The gems that stand in for watching one advert.
    virtual double GemAdCost() const { return 1; }

private:
    ShopPersistence saved;
};

// The shop's panel and its popups.
class IShopUI {
public:
    virtual ~IShopUI() = default;

    // The category may be empty and the store null.
    virtual void Open(const std::string& /*category*/, Ref<Store>) {}
    virtual void NotEnoughMoney(Ref<Store>) {}
    virtual void NotEnoughGems() {}
};

}  // namespace vestiq
