#include "content/ui/counters.h"

#include "content/ui/sprites.h"

namespace vestiq {
namespace {

CounterParts Counter(Ref<Object> row, std::string name, const std::string& emoji, float width) {
    auto pill = Backed(Named(Row(row, 6, {12, 0, 6, 0}), std::move(name)), theme::night, 24);
    Place(pill).Sized(width, 48);
    CounterParts parts{Icon(pill, emoji, 32), Label(pill, "", theme::Bright(26, anchor::left))};
    Place(parts.amount).Grow();
    parts.more = SymbolButton(pill, "more", sprites::Plus(), theme::green, 36);
    return parts;
}

}  // namespace

TopBarParts TopBar(Ref<Object> parent) {
    auto row = Named(Row(parent, 10), "top");
    Place(row).Across(1, 14, -14).Height(50);
    TopBarParts parts{row, Counter(row, "money", "💵", 236), Counter(row, "gems", "💎", 180)};
    Spacer(row);
    return parts;
}

}  // namespace vestiq
