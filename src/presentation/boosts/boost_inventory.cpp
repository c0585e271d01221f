/*
 * Rebuilds both lists from the business when the panel is enabled or a row or the popup asks for
 * it, by cloning template rows that stay in their containers.
 */
#include "presentation/boosts/boost_inventory.h"

#include "engine/scene/templates.h"
#include "simulation/business.h"
#include "simulation/ports/shop.h"

namespace vestiq {

namespace {

constexpr int kActiveTemplate = 0;
constexpr int kInactiveTemplate = 1;

template <class Row>
void AddRow(Ref<Object> container, int templateIndex, const Record<BoostDataObject>& boost) {
    auto row = Clone(container->Child(templateIndex), container);
    row->Get<Row>()->SetBoost(boost);
    // Switched on last, because the row's update reads the boost.
    row->SetActive(true);
}

}  // namespace

void BoostInventory::Refresh() {
    if (!IsShown()) return;
    // Only what follows the template goes: from index 1 here, and from index 2 in the other list,
    // where a heading comes first.
    activeContainer->DestroyChildren(kActiveTemplate + 1);
    inactiveContainer->DestroyChildren(kInactiveTemplate + 1);
    const Boosts& boosts = *Singleton::Get<Business>()->boosts;
    for (const auto& boost : boosts.ActiveBoosts()) AddRow<ActiveBoostButton>(activeContainer, kActiveTemplate, boost);
    for (const auto& [boost, count] : boosts.InactiveBoosts()) {
        // A boost owned three times gets three rows, each using up one unit.
        for (int i = 0; i < count; ++i) AddRow<InactiveBoostButton>(inactiveContainer, kInactiveTemplate, boost);
    }
    // The child after the template is the first real row, so without it the list is empty.
    none->SetActive(!activeContainer->Child(kActiveTemplate + 1));
    noneOwned->SetActive(!inactiveContainer->Child(kInactiveTemplate + 1));
}

void BoostInventory::Confirm(Record<BoostDataObject> boost, Ref<InactiveBoostButton> row) {
    content->button = row;
    content->SetBoost(std::move(boost));
    content->Show();
}

void BoostInventory::OpenShop() { Port<IShopUI>().Open("boosts", nullptr); }

}  // namespace vestiq
