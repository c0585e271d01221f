/*
 * Compares the target's z with that of the last pass, so that a store is made current once for
 * each crossing and not for as long as the target lies beyond the line.
 */
#include "presentation/camera/camera_tracker.h"

#include "presentation/loading/async_level_loader.h"
#include "presentation/store/store_appearance.h"
#include "simulation/business.h"

namespace vestiq {

Ref<Store> StoreEnterTrigger::GetStore() const { return storeAppearance->GetStore(); }

void CameraTracker::OnLateUpdate() {
    auto business = Singleton::Get<Business>();
    auto loader = business->GetObject()->Get<AsyncLevelLoader>();
    // Leaves previousZ as it was, so a line crossed in the meantime still counts afterwards.
    if ((loader && loader->Loading()) || !store1->GetStore()->Unlocked() || !store2->GetStore()->Unlocked()) return;
    float z = GetObject()->Position().z;
    if (previousZ >= store1->Line() && z < store1->Line()) business->SetCurrentStore(store1->GetStore());
    if (previousZ <= store2->Line() && z > store2->Line()) business->SetCurrentStore(store2->GetStore());
    previousZ = z;
}

}  // namespace vestiq
