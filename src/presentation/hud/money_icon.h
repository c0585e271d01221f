#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// The banknote of a currency: a euro note beside "€", a pound note beside "£". Any other sign gets the dollar.
const std::string& MoneyEmoji(const std::string& currency);

// Shows that note on an icon, unless it shows it already.
void ShowMoneyIcon(SpriteGraphic& icon, const std::string& currency);

}  // namespace vestiq
