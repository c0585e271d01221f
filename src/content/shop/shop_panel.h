#pragma once

#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

// The shop's model, its panel and popups, and the test store with its purchase sheet.
Ref<ShopUI> BuildShop();

}  // namespace vestiq
