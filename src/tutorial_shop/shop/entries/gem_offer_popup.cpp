/*
 * Puts up a popup for one gem purchase: Open connects the entry's callback and fills in the item,
 * and Purchase buys, closes and reports success.
 */
#include "tutorial_shop/shop/entries/gem_offer_popup.h"

#include "tutorial_shop/shop/shop.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void GemOfferPopup::Open(const Template& popup, Record<ShopItem> item, Ref<Component> entry,
                         std::function<void()> onPurchase) {
    Ref<Object> opened = Instantiate(popup, Panel().ui);
    opened->SetActive(true);
    opened->Get<GemOfferPopup>()->purchased.Add(entry, std::move(onPurchase));
    opened->Get<GemOfferPopup>()->SetItem(std::move(item));
}

void GemOfferPopup::OnCreate() {
    // The base connects `buy`; without this call only the close buttons would work.
    ShopItemButton::OnCreate();
    for (const auto& button : close) button->onClick.Add(this, [this] { GetObject()->Destroy(); });
}

// What has reached its limit leaves the list.
bool GemOfferPopup::Purchase() {
    // A refused purchase closes the popup as well, but does not run the callback.
    bool bought = GetShop().InitiatePurchase(*item);
    GetObject()->Destroy();
    if (bought) purchased.Raise();
    if (!GetShop().IsValidItem(*item)) Panel().Refresh();
    return bought;
}

}  // namespace vestiq
