/*
 * Finds the banknote emoji for a currency sign in a short table and puts its sprite on an icon.
 */
#include "presentation/hud/money_icon.h"

#include <array>
#include <utility>

namespace vestiq {
namespace {

const std::string kDollars = "💵";
const std::array<std::pair<std::string, std::string>, 3> kNotes{{{"€", "💶"}, {"£", "💷"}, {"¥", "💴"}}};

}  // namespace

// The sign must match exactly. The result refers to a constant that lives as long as the program,
// so callers may hold on to it.
const std::string& MoneyEmoji(const std::string& currency) {
    for (const auto& [sign, note] : kNotes) {
        if (currency == sign) return note;
    }
    return kDollars;
}

void ShowMoneyIcon(SpriteGraphic& icon, const std::string& currency) {
    SpriteRef note = EmojiSprite(MoneyEmoji(currency));
    if (icon.GetSprite() != note) icon.SetSprite(note);
}

}  // namespace vestiq
