#pragma once

#include "engine/core/shared.h"
#include "simulation/business.h"
#include "simulation/game_event.h"

namespace vestiq {

// The signals that every store raises, for the GameEventListeners of a scene.
struct StoreEvents {
    GameEvent revenueBoost;
    GameEvent accountant;
    GameEvent marketing;
    GameEvent managerBoost;
    GameEvent thiefAppeared;
    GameEvent thiefCaught;
    GameEvent thiefGone;
    GameEvent vipAppeared;
    GameEvent vipServed;
};

inline StoreEvents& GetStoreEvents() { return Shared<StoreEvents>(); }

// The business and its boosts, as two objects of the first scene. Its stores exist once it has been created. `map` is
// the map screen, if the game has one.
Ref<Business> BuildBusiness(Ref<Object> map = nullptr);

}  // namespace vestiq
