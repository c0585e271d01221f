/*
 * Builds the dark pills that show an amount, and the top bar that holds two of them. Amounts start
 * empty and no click is wired here: the caller does both through the returned parts.
 */
#include "content/ui/counters.h"

#include "content/ui/sprites.h"

namespace vestiq {
namespace {

CounterParts Counter(Ref<Object> row, std::string name, const std::string& emoji, float width) {
    auto pill = Strip(row, std::move(name), 6, {12, 0, 6, 0});
    Place(pill).Width(width);
    CounterParts parts{Icon(pill, emoji, 32), Label(pill, "", theme::Bright(26, anchor::left))};
    // The amount takes the spare width, which pushes the button to the pill's right end.
    Place(parts.amount).Grow();
    parts.more = RoundButton(pill, "more", sprites::Plus(), theme::green);
    return parts;
}

}  // namespace

Ref<Object> Strip(Ref<Object> parent, std::string name, float spacing, Insets padding) {
    // A radius of 24 is half the height of 48, hence the round ends.
    auto strip = Backed(Named(Row(parent, spacing, padding), std::move(name)), theme::night, 24);
    Place(strip).Height(48);
    strip->Add<PointerTrigger>();
    return strip;
}

Ref<Button> RoundButton(Ref<Object> parent, std::string name, const SpriteRef& symbol, Color color) {
    auto face = Named(Row(parent), std::move(name));
    Place(face).Sized(36, 36);
    Symbol(face, symbol, 20);
    auto button = AsButton(face, color, 17, 2);
    button->tapMargin = 6;
    return button;
}

TopBarParts TopBar(Ref<Object> parent) {
    auto row = Named(Row(parent, 10), "top");
    Place(row).Across(1, 14, -14).Height(50);
    TopBarParts parts{row, Counter(row, "money", "💵", 240), Counter(row, "gems", "💎", 192)};
    Spacer(row);
    return parts;
}

}  // namespace vestiq
