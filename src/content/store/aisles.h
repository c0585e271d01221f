#pragma once

#include "content/store/styles.h"
#include "presentation/overlays/mouse_click.h"
#include "presentation/store/item_appearance.h"
#include "presentation/store/manager_appearance.h"
#include "presentation/store/till_appearance.h"
#include "simulation/records/store_data_object.h"

namespace vestiq {

// The views of what the player unlocks and upgrades, each with its overlay. Rows count from the back wall.
Ref<ItemAppearance> BuildStall(Ref<Object> store, int row, const StoreDataObject& data, const StoreStyle& style);
Ref<TillAppearance> BuildTill(Ref<Object> store, int row, const StoreStyle& style);
// The vault, and the manager's walking figure.
Ref<ManagerAppearance> BuildManager(Ref<Object> store);

// Makes a box on an object a tap target.
Ref<MouseClick> Tappable(Ref<Object> object, const Bounds& box);

}  // namespace vestiq
