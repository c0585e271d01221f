/*
 * Lists the store's unpurchased upgrades and sells them. Each opening throws the old rows away and
 * clones new ones from the template, so upgrades bought since are gone. A row watches the store's
 * money by itself to enable its button, and a tap leads back to Purchase(), which removes the row
 * once the upgrade is marked as purchased.
 */
#include "presentation/dialogs/upgrades_menu.h"

#include "engine/scene/templates.h"
#include "framework/visuals/ui_extensions.h"
#include "presentation/hud/money_icon.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"

namespace vestiq {

void UpgradeMenuItem::OnLateUpdate() {
    // Hides the content of rows outside the scroll view. Only the child is switched, not the row,
    // whose update has to go on in order to bring the child back.
    GetObject()->Child(0)->SetActive(UIExtensions::Intersects(GetObject(), scrollRect->GetObject()));
    button->interactable = upgrade->cost <= store->Money();
}

void UpgradesMenu::OnEnable() {
    store = CurrentStore();
    title->SetValue("Upgrades - " + store->StoreData()->storeName);
    list->DestroyChildren(1);
    // The template stays in the list as child 0 but must not show up as an offer.
    list->Child(0)->SetActive(false);
    for (const auto& upgrade : store->GetUpgradeManager()->Upgrades()) {
        if (!upgrade->purchased) AddRow(upgrade);
    }
    Port<IOnboarding>().SendEvent(OnboardingEvent::OpenUpgradesMenu);
    scrollRect->ScrollToTop();
}

void UpgradesMenu::AddRow(Ref<UpgradeManager::Upgrade> upgrade) {
    auto row = Clone(list->Child(0), list)->Get<UpgradeMenuItem>();
    UpgradeType type = upgrade->data->upgradeType;
    row->upgrade = upgrade;
    row->store = store;
    row->title->SetValue(TitleOf(*upgrade));
    row->price->SetValue(FormatMoney("{0:$}", upgrade->cost));
    // For an upgrade of one item, index is the item's index. Otherwise the icon comes from the
    // map, where a type without an entry gets an empty one inserted.
    row->icon->SetSprite(IsPerItem(type) ? EmojiSprite(store->StoreData()->ItemSprite(upgrade->index)) : icons[type]);
    ShowMoneyIcon(*row->currency, store->Currency());
    row->button->onClick.Add(this, [this, upgrade, row] { Purchase(upgrade, row); });
    // Comes last, since the row's update dereferences its upgrade and store.
    row->GetObject()->SetActive(true);
}

// The index means an item or a till depending on the type. Tills are counted from 1 for the
// player, so index 2 reads "Till 3".
std::string UpgradesMenu::TitleOf(const UpgradeManager::Upgrade& upgrade) const {
    std::string description = upgrade.data->Description();
    if (IsPerItem(upgrade.data->upgradeType)) return store->Items().at(upgrade.index)->Name() + " " + description;
    return IsPerTill(upgrade.data->upgradeType) ? fmt::format("Till {0} {1}", upgrade.index + 1, description)
                                                : description;
}

void UpgradesMenu::Purchase(Ref<UpgradeManager::Upgrade> upgrade, Ref<UpgradeMenuItem> row) {
    store->GetUpgradeManager()->Purchase(upgrade);
    // The flag tells whether the purchase went through; if not, the row stays on offer.
    if (upgrade->purchased) row->GetObject()->Destroy();
}

}  // namespace vestiq
