#include "tutorial_shop/shop/entries/instant_cash_button.h"

#include "tutorial_shop/shop/entries/gem_offer_popup.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void InstantCashButton::Buy() {
    GemOfferPopup::Open(popup, item, this, [this] { OnPurchase(); });
}

void InstantCashButton::OnPurchase() {
    Cheer(buy, "cashPurchase");
    StartRoutine(Panel().PurchasePazzaz(spawn, Panel().moneyIcon, 1));
}

}  // namespace vestiq
