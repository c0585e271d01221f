/*
 * Puts the length of income, as readable time, into the item's description, and the cash beside
 * it.
 */
#include "tutorial_shop/shop/entries/instant_cash_content.h"

#include "framework/text/time_span_extension.h"
#include "presentation/placeholder.h"

namespace vestiq {

void InstantCashContent::Fill() {
    Show(description, FillPlaceholder(item->itemDescription, ToPrettyString(Quantity())));
    OnUpdate();
}

}  // namespace vestiq
