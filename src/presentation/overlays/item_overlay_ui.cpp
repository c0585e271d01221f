#include "presentation/overlays/item_overlay_ui.h"

#include <cmath>

#include "framework/text/time_span_extension.h"
#include "presentation/store/item_appearance.h"
#include "simulation/money_formatter.h"
#include "simulation/store/item.h"

namespace vestiq {

void ItemOverlayUI::OnCreate() { view = GetInParent<ItemAppearance>(); }

void ItemOverlayUI::OnUpdate() {
    const Item& item = *view->GetItem();
    if (!item.Unlocked()) {
        ShowPrice(item);
    } else if (item.IsUpgrading()) {
        // Rounded up, as the panel does: a research that still runs never reads as 0s.
        ShowUnlocked(ToPrettyString(std::ceil(item.UpgradeTimer().TimeLeft())));
    } else {
        ShowUnlocked(fmt::format("Level {0}/{1}", item.Level() + 1, item.MaxLevel() + 1));
    }
    ShowUpgrades(item);
}

void ItemOverlayUI::OnPointerClick() { UnlockOrOpen(*view, *view->GetItem(), "unlockItem"); }

}  // namespace vestiq
