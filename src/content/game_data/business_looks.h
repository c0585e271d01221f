#pragma once

#include "framework/game_data/built_in_records.h"

namespace vestiq {

// Gives the stores, their goods and the boosts their icons, colours and texts, and the shoppers their habits.
void DressBusiness(BuiltInRecords& records);

}  // namespace vestiq
