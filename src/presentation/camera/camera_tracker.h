#pragma once

#include "engine/scene/object.h"

namespace vestiq {

class Store;
class StoreAppearance;

// Marks the line, across z, past which the player is looking at one store.
class StoreEnterTrigger : public Component {
public:
    Ref<StoreAppearance> storeAppearance;

    Ref<Store> GetStore() const;
    float Line() const { return GetObject()->Position().z; }
};

// Rides on the store camera's target, and makes a store current when the player pans over to it.
class CameraTracker : public Component {
public:
    // The store nearer the viewer, and the one beyond it.
    Ref<StoreEnterTrigger> store1;
    Ref<StoreEnterTrigger> store2;

private:
    void OnStart() override { previousZ = GetObject()->Position().z; }
    void OnLateUpdate() override;

    float previousZ = 0;
};

}  // namespace vestiq
