/*
 * Draws the parts that the floating buttons share: text, tint, padlock and upgrade icons. Derived
 * classes call the Show methods and supply OnPointerClick, which OnStart ties to a quick tap on
 * the trigger.
 */
#include "presentation/overlays/overlay_ui.h"

#include "presentation/overlays/taps.h"
#include "simulation/money_formatter.h"
#include "simulation/store/store.h"

namespace vestiq {

void OverlayUI::OnStart() {
    OnQuickTap(trigger, this, tapTimeout, [this] { OnPointerClick(); });
}

void OverlayUI::ShowPrice(const BusinessEntityBase& entity) {
    Ref<Store> store = entity.GetStore();
    // Money alone is not enough: an entity that is not yet next in line keeps the grey of
    // `notInteractable`.
    bool canPay = entity.CanUnlock() && store->Money() >= entity.UnlockCost();
    Show(FormatMoney("{0}{1:$}", store->Currency(), entity.UnlockCost()), canPay ? affordable : notInteractable, true);
}

void OverlayUI::ShowUpgrades(const BusinessEntityBase& entity) {
    constexpr int kManyLevels = 10;
    bool any = entity.GetStore()->Unlocked() && entity.CanUpgrade(1);
    upgradeIconsGroup->SetActive(any);
    upgradeIcons[0]->SetActive(any);
    // The first icon must exist, while the second is optional.
    if (upgradeIcons.size() > 1) upgradeIcons[1]->SetActive(any && entity.CanUpgrade(kManyLevels));
}

void OverlayUI::Show(std::string_view text, Color tint, bool locked) {
    level->SetValue(text);
    padlock->SetActive(locked);
    for (const auto& model : buttonModels) model->SetColor(tint);
}

}  // namespace vestiq
