/*
 * Rewrites a manager's label in each update, from the view that OnCreate finds above it.
 */
#include "presentation/overlays/manager_overlay_ui.h"

#include <fmt/core.h>

#include "presentation/store/manager_appearance.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"

namespace vestiq {

void ManagerOverlayUI::OnCreate() { view = GetInParent<ManagerAppearance>(); }

void ManagerOverlayUI::OnUpdate() {
    const Manager& manager = *view->GetManager();
    // The store's state decides here, not the manager's own.
    if (manager.GetStore()->Unlocked()) {
        // Levels count from 0, so level 0 reads "Level 1".
        ShowUnlocked(fmt::format("Level {0}", manager.Level() + 1));
    } else {
        ShowLocked("Locked");
    }
    ShowUpgrades(manager);
}

void ManagerOverlayUI::OnPointerClick() { view->Open(); }

}  // namespace vestiq
