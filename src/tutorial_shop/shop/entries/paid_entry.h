#pragma once

#include "tutorial_shop/shop/entries/shop_item_button.h"

namespace vestiq {

// An entry that is bought with real money, one purchase at a time, and celebrated before the next.
class PaidEntry : public ShopItemButton {
protected:
    virtual Routine Celebrate() = 0;
    void Buy() override;
    void OnUpdate() override;

private:
    void OnDisable() override;
    Routine Finish();
    static void EndPurchase();

    bool celebrating = false;
};

}  // namespace vestiq
