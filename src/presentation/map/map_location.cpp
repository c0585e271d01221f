/*
 * Follows the map screen's choice by polling it. A tap only tells the MapUI, and the marker
 * changes size once OnUpdate sees that its own `selected` no longer agrees.
 */
#include "presentation/map/map_location.h"

#include "engine/physics/collider.h"
#include "presentation/map/map_ui.h"

namespace vestiq {
namespace {

constexpr float kGrowSeconds = 0.7f;

}  // namespace

void MapLocation::OnStart() {
    unselectedScale = GetObject()->LocalScale();
    Get<Collider>()->released.Add(this, [this] {
        if (!MapUI::IsLedByTutorial()) mapUI->SetLocation(location);
    });
}

void MapLocation::OnUpdate() {
    if (selected == (mapUI->Location() == location)) return;
    selected = !selected;
    // Starting from the present scale avoids a jump when the choice changes halfway through a
    // bounce.
    auto grow = [this, from = GetObject()->LocalScale()](float f) {
        GetObject()->SetLocalScale(Lerp(from, RestScale(), f));
    };
    scaleTween.Stop();
    scaleTween = Tween(0, 1, kGrowSeconds).BounceOut().OnUpdate(grow).Start(this);
}

}  // namespace vestiq
