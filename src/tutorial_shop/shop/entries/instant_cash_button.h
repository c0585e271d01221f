#pragma once

#include "tutorial_shop/shop/entries/shop_item_button.h"

namespace vestiq {

// Some hours of income at once, for gems.
class InstantCashButton : public ShopItemButton {
public:
    // Builds an InstantCashContent.
    Template popup;

    void OnPurchase();

private:
    void Fill() override { OnUpdate(); }
    void OnUpdate() override;
    void Buy() override;
};

}  // namespace vestiq
