/*
 * Shows the size of a gem pack, and celebrates its purchase until the gems have flown.
 */
#include "tutorial_shop/shop/entries/gem_button.h"

#include "engine/core/culture.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void GemButton::Fill() { Show(amount, "x" + FormatNumber(Quantity())); }

Routine GemButton::Celebrate() {
    Cheer(buy, "gemPurchase");
    co_await Panel().PurchasePazzaz(spawn, Panel().gemIcon, 1.2f);
}

}  // namespace vestiq
