/*
 * Lists the current store's items with their demand as a percentage above or below normal. Opening
 * the menu builds one row per item from a template, and OnUpdate() then feeds the rows their
 * weights and renews the countdown. Rows and weights are matched by position, so the rows must
 * keep the order of the store's items.
 */
#include "presentation/dialogs/trends_menu.h"

#include "engine/scene/templates.h"
#include "framework/text/time_span_extension.h"
#include "simulation/customers/trends.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"

namespace vestiq {

void TrendItemUI::Refresh(float weight) {
    itemName->SetValue(item->Name());
    itemName->SetColor(item->color);
    itemImage->SetSprite(EmojiSprite(item->GetStore()->StoreData()->ItemSprite(item->Index())));
    float percent = 100 * weight;
    // The sign is written separately, so the number is made positive first. A weight of 1.25 reads
    // +25% and 0.75 reads -25%; fractions are cut off, so 1.125 reads +12%.
    value->SetValue((weight < 1 ? "-" : "+") + std::to_string(static_cast<int>(std::abs(percent - 100))) + "%");
    value->SetColor(weight > 1 ? positive : weight < 1 ? negative : neutral);
    // A locked item shows the lock in place of its figure.
    value->GetObject()->SetActive(item->Unlocked());
    lockImage->GetObject()->SetActive(!item->Unlocked());
}

void TrendsMenu::OnCreate() {
    Panel::OnCreate();
    accountant->onClick.Add(this, [this] {
        accountantMenu->Show();
        Port<IOnboarding>().SendEvent(OnboardingEvent::OpenAccountantMenu);
    });
}

void TrendsMenu::OnEnable() {
    title->SetValue("Trends - " + CurrentStore()->StoreData()->storeName);
    CreateItems();
}

void TrendsMenu::CreateItems() {
    items.clear();
    // Clears the rows of the last opening but spares child 0, which the loop below clones.
    container->DestroyChildren(1);
    for (const auto& item : CurrentStore()->Items()) {
        items.push_back(Clone(container->Child(0), container)->Get<TrendItemUI>());
        // Set before the first Refresh(), which dereferences the item.
        items.back()->item = item;
        items.back()->GetObject()->SetActive(true);
    }
    OnUpdate();
}

void TrendsMenu::OnUpdate() {
    const Trends& trends = *CurrentStore()->GetTrends();
    const std::vector<float>& weights = trends.ItemWeights();
    // Stops at the shorter list, so a row without a weight is left as it is.
    for (size_t i = 0; i < std::min(items.size(), weights.size()); ++i) items[i]->Refresh(weights[i]);
    refresh->SetValue("Refresh in " + ToPrettyString(trends.SecondsToRefresh()));
}

// Sent on disabling rather than from Close(), so it does not depend on how the menu was hidden.
void TrendsMenu::OnDisable() { Port<IOnboarding>().SendEvent(OnboardingEvent::CloseTrendsMenu); }

}  // namespace vestiq
