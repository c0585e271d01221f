/*
 * Offers instant cash for gems: a tap opens the popup that confirms it, and a successful purchase
 * comes back to OnPurchase for the sound and the flying notes.
 */
#include "tutorial_shop/shop/entries/instant_cash_button.h"

#include "engine/ui/graphics/graphic.h"
#include "presentation/hud/money_icon.h"
#include "simulation/store/store.h"
#include "tutorial_shop/shop/entries/gem_offer_popup.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

// The wad is of the notes of the store's own currency.
void InstantCashButton::OnUpdate() {
    // Worked out anew at each update, so that the sum follows changes in income or store.
    Show(amount, InstantCashText(Quantity()));
    const std::string& currency = Panel().GetStore()->Currency();
    if (icon) ShowMoneyIcon(*icon, currency);
    if (auto flying = spawn ? spawn->Get<SpriteGraphic>() : nullptr) ShowMoneyIcon(*flying, currency);
}

void InstantCashButton::Buy() {
    GemOfferPopup::Open(popup, item, this, [this] { OnPurchase(); });
}

void InstantCashButton::OnPurchase() {
    Cheer(buy, "cashPurchase");
    StartRoutine(Panel().PurchasePazzaz(spawn, Panel().moneyIcon, 1));
}

}  // namespace vestiq
