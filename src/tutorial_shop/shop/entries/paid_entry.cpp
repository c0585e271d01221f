#include "tutorial_shop/shop/entries/paid_entry.h"

#include "tutorial_shop/shop/shop.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void PaidEntry::Buy() {
    GetShop().InitiatePurchase(*item, [entry = Ref<PaidEntry>(this)] {
        if (!entry || !entry->IsRunning()) return EndPurchase();
        entry->StartRoutine(entry->Finish());
    });
}

void PaidEntry::OnUpdate() { buy->interactable = !GetShop().PurchaseInProgress(); }

// Closing the panel cuts the celebration short, and the purchase is over all the same.
void PaidEntry::OnDisable() {
    if (std::exchange(celebrating, false)) GetShop().SetPurchaseInProgress(false);
}

Routine PaidEntry::Finish() {
    celebrating = true;
    co_await Celebrate();
    EndPurchase();
}

void PaidEntry::EndPurchase() {
    Panel().Refresh();
    GetShop().SetPurchaseInProgress(false);
}

}  // namespace vestiq
