/*
 * Declares the builder of the boosts dialog, which hands back its BoostInventory.
 */
#pragma once

#include "presentation/boosts/boost_inventory.h"

namespace vestiq {

Ref<BoostInventory> BoostsDialog(Ref<Object> parent);

}  // namespace vestiq
