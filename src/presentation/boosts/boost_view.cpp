/*
 * Writes a boost into the parts that the layout has, with the same number in the multiplier and
 * the description.
 */
#include "presentation/boosts/boost_view.h"

#include "engine/core/culture.h"
#include "framework/text/time_span_extension.h"
#include "presentation/placeholder.h"

namespace vestiq {

void BoostView::Show(const Record<BoostDataObject>& boost) const {
    if (!boost) return;
    // A value of 1.25 becomes (1.25 - 1) * 100 = 25 and reads "+25%", while 2 is the first to read
    // as a factor, "x2".
    bool inPercent = boost->value < 2;
    std::string number = inPercent ? FormatDecimal((boost->value - 1) * 100, 0) : FormatNumber(boost->value);
    if (icon) icon->SetSprite(EmojiSprite(boost->sprite));
    if (multiplier) multiplier->SetValue(inPercent ? "+" + number + "%" : "x" + number);
    if (description) description->SetValue(FillPlaceholder(boost->description, number));
    if (duration) duration->SetValue(boost->IsPermanent() ? "Permanent" : ToPrettyString(boost->duration));
}

}  // namespace vestiq
