#pragma once

#include <vector>

#include "content/store/styles.h"
#include "presentation/overlays/item_overlay_ui.h"
#include "presentation/overlays/manager_overlay_ui.h"
#include "presentation/overlays/till_overlay_ui.h"
#include "presentation/store/item_appearance.h"
#include "presentation/store/manager_appearance.h"
#include "presentation/store/store_appearance.h"
#include "presentation/store/till_appearance.h"

namespace vestiq {

// A built store, by the parts that others point at. The entrance and the stands are on `view`, and each queue on its
// till; the entrance and the queues carry a MouseClick.
struct StoreView {
    Ref<StoreAppearance> view;
    std::vector<Ref<ItemAppearance>> items;
    std::vector<Ref<ItemOverlayUI>> itemOverlays;
    std::vector<Ref<TillAppearance>> tills;
    std::vector<Ref<TillOverlayUI>> tillOverlays;
    Ref<ManagerAppearance> manager;
    Ref<ManagerOverlayUI> managerOverlay;
};

// Every store has the one floor plan; its record and its style dress it. For a scene's builder to call.
StoreView BuildStore(const Record<StoreDataObject>& data, const StoreStyle& style, Vec3 origin);

}  // namespace vestiq
