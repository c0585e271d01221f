/*
 * Presents the current store's next prestige and carries it out. OnEnable() fetches the store anew
 * and fills in the texts, and the button then acts on that same store. At the maximum prestige the
 * offer is hidden and a notice takes its place.
 */
#include "presentation/dialogs/prestige_menu.h"

#include "simulation/business.h"
#include "simulation/money_formatter.h"

namespace vestiq {

void PrestigeMenu::OnCreate() {
    Panel::OnCreate();
    button->onClick.Add(this, [this] { Prestige(); });
}

void PrestigeMenu::OnEnable() {
    store = CurrentStore();
    const std::string& name = store->StoreData()->storeName;
    title->SetValue("Prestige - " + name);
    text->SetValue(store->MaxPrestige()
                       ? "Your " + name + " store is at its maximum prestige level!"
                       : "Restart your " + name + " store\nIncrease your income multiplier!\n(It's worth it!)");
    // These parts belong to the offer. They are switched both ways, since the next store to be
    // shown may still have a prestige to gain.
    for (const auto& part :
         {arrow->GetObject(), multiplierTo->GetObject()->Parent(), button->GetObject(), keepText->GetObject()}) {
        part->SetActive(!store->MaxPrestige());
    }
    multiplierFrom->SetValue(FormatMoney("x{0:$}", store->PrestigeMultiplier()));
    multiplierTo->SetValue(FormatMoney("x{0:$}", store->NextPrestigeMultiplier()));
    button->Label()->SetValue(FormatMoney("Prestige\n{0}{1:$}", store->Currency(), store->PrestigeCost()));
    storeIcon->SetSprite(EmojiSprite(store->StoreData()->icon));
}

// Spending more than there is takes nothing, and offers the shop.
void PrestigeMenu::Prestige() {
    // Asked before paying, because the payment lowers the money that the answer depends on. Asked
    // afterwards, a player with just enough could pay and get no restart.
    bool affordable = store->CanPrestige();
    store->GetBusiness()->SpendMoney(store, store->PrestigeCost());
    // The menu stays open here, and the store keeps its progress.
    if (!affordable) return;
    store->ResetStore();
    Close();
}

}  // namespace vestiq
