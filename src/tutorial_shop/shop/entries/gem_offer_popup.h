#pragma once

#include "tutorial_shop/shop/entries/shop_item_button.h"

namespace vestiq {

// Asks before gems are spent. It is made for one question and destroys itself after it.
class GemOfferPopup : public ShopItemButton {
public:
    std::vector<Ref<Button>> close;

    // Opens a popup over the shop's panel. `onPurchase` ends with `entry`.
    static void Open(const Template& popup, Record<ShopItem> item, Ref<Component> entry,
                     std::function<void()> onPurchase);

protected:
    void OnCreate() override;
    void Buy() override { Purchase(); }
    bool Purchase();

private:
    Event<> purchased;
};

}  // namespace vestiq
