#include "tutorial_shop/shop/entries/boost_button.h"

#include "tutorial_shop/shop/entries/gem_offer_popup.h"

namespace vestiq {

void BoostButton::OnCreate() {
    PaidEntry::OnCreate();
    gemButton->onClick.Add(this, [this] { GemOfferPopup::Open(popup, item, this, [this] { OnGemPurchase(); }); });
}

void BoostButton::Fill() {
    boost.Show(item->rewards.front().boost);
    buy->GetObject()->SetActive(item->IsIAP());
    gemButton->GetObject()->SetActive(!item->IsIAP());
    (item->IsIAP() ? buy : gemButton)->Label()->SetValue(item->PriceString());
}

void BoostButton::OnUpdate() {
    PaidEntry::OnUpdate();
    gemButton->interactable = buy->interactable;
}

// The list is built anew after this, so it gives the particles time to be seen.
Routine BoostButton::Celebrate() {
    Cheer(buy);
    co_await RealSeconds(0.5);
}

}  // namespace vestiq
