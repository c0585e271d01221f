/*
 * Builds the store entries and decides what a tap on one does. List clones the template and hands
 * each clone its store. OnClick and the two conditions in OnStart share IsForSale, so the price,
 * the padlock and the dialog that opens agree.
 */
#include "presentation/map/store_button.h"

#include "engine/scene/templates.h"
#include "presentation/map/map_ui.h"
#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/port.h"

namespace vestiq {

std::vector<Ref<StoreButton>> StoreButton::List(Ref<Object> container, const std::vector<Ref<Store>>& stores) {
    // Child 0 is spared, for it is cloned below.
    container->DestroyChildren(1);
    std::vector<Ref<StoreButton>> entries;
    for (const auto& store : stores) {
        Ref<Object> entry = Clone(container->Child(0), container);
        // The store is set before the entry is activated, because the conditions in OnStart
        // dereference it.
        entries.emplace_back(entry->Get<StoreButton>())->SetStore(store);
        entry->SetActive(true);
    }
    return entries;
}

void StoreButton::SetStore(Ref<Store> value) {
    store = value;
    GetObject()->SetName(store->StoreData().Id());
    storeName->SetValue(store->StoreData()->storeName);
    storeIcon->SetSprite(EmojiSprite(store->StoreData()->icon));
    price->SetValue(FormatMoney("{0}{1:$}", store->StoreData()->unlockCurrency, store->UnlockCost()));
}

void StoreButton::OnClick() {
    if (store->Unlocked()) return Singleton::Get<Business>()->SwitchStore(store);
    // Only a locked store needs the map, so such an entry must lie somewhere under a MapUI.
    auto map = GetInParent<MapUI>();
    IsForSale() ? map->ShowUnlockUI(store) : map->UnlockHint(store);
}

void StoreButton::OnStart() {
    button->onClick.Add(this, [this] { OnClick(); });
    controller.AddActivation([this] { return IsForSale(); }, priceGroup);
    // The two conditions exclude each other, and an unlocked store shows neither object.
    controller.AddActivation([this] { return !store->Unlocked() && !IsForSale(); }, padlock);
}

bool StoreButton::IsForSale() const {
    // A store that is next in line still counts as locked while the onboarding holds unlocking
    // back.
    return !store->Unlocked() && store->CanUnlock() && Port<IOnboarding>().CanUnlockStores();
}

}  // namespace vestiq
