#pragma once

#include "framework/game_data/record.h"
#include "framework/tween/tween.h"
#include "simulation/records/location_data_object.h"

namespace vestiq {

class MapUI;

// A location's marker on the globe. A tap on its collider selects the location, and it grows while selected.
class MapLocation : public Component {
public:
    Record<LocationDataObject> location;
    Ref<MapUI> mapUI;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { GetObject()->SetLocalScale(RestScale()); }
    Vec3 RestScale() const { return selected ? unselectedScale * 2.0f : unselectedScale; }

    Vec3 unselectedScale{1};
    bool selected = false;
    Tween scaleTween;
};

}  // namespace vestiq
