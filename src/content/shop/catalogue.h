#pragma once

#include "framework/game_data/built_in_records.h"
#include "services/billing/billing.h"

namespace vestiq {

// Gives the shop's items their entries, icons and badges.
void DressShop(BuiltInRecords& records);

// What the test store lists for the items that cost real money.
std::vector<Product> StoreProducts();

}  // namespace vestiq
