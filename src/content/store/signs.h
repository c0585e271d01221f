#pragma once

#include "presentation/overlays/item_overlay_ui.h"
#include "presentation/overlays/manager_overlay_ui.h"
#include "presentation/overlays/till_overlay_ui.h"
#include "presentation/store/store_appearance.h"

// The buttons, bubbles and texts that float in a store. Each is a world canvas at a place in its parent's space.
namespace vestiq::signs {

Ref<ItemOverlayUI> ItemOverlay(Ref<Object> parent, Vec3 position, const std::string& emoji);
Ref<TillOverlayUI> TillOverlay(Ref<Object> parent, Vec3 position);
Ref<ManagerOverlayUI> ManagerOverlay(Ref<Object> parent, Vec3 position);
// Gives a stand its trigger, text and sign. A tap counts on the model above the sign too.
void StandSign(StoreAppearance::Stand& stand, Vec3 position);
void StoreName(Ref<Object> parent, Vec3 position, const StoreDataObject& store, Color color);

void CashierBubble(Ref<Object> cashier);
void ManagerBubble(Ref<Object> manager);
void CustomerBubble(Ref<Object> figure);
Ref<Object> FloatingText(Ref<Object> parent);

}  // namespace vestiq::signs
