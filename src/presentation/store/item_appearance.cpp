#include "presentation/store/item_appearance.h"

#include "presentation/hud/ui.h"
#include "simulation/restriction.h"
#include "simulation/store/item.h"

namespace vestiq {

void ItemAppearance::Bind(Ref<Item> value) {
    item = value;
    level = item->Level();
    item->SetAppearance(this);
}

void ItemAppearance::Open() const {
    if (item->Unlocked()) Singleton::Get<UI>()->OpenItemDetails(item);
}

void ItemAppearance::OnUpdate() {
    bool open = item && item->Unlocked();
    stand->GetObject()->SetActive(open);
    itemModel->SetActive(open);
    lockedItemModel->SetActive(!open);
    Get<MeshRenderer>()->materials[materialIndex].color = open ? unlocked : locked;
    if (!open) return;
    stand->materials[0].color = item->color;
    CelebrateNewLevel();
}

// A level gained behind a panel is celebrated once that has closed. After a prestige the levels count anew.
void ItemAppearance::CelebrateNewLevel() {
    if (item->Level() > level) {
        if (Restriction::Blocks(upgradeEffect->GetObject())) return;
        upgradeEffect->Play();
    }
    level = item->Level();
}

}  // namespace vestiq
