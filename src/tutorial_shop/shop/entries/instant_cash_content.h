#pragma once

#include "tutorial_shop/shop/entries/gem_offer_popup.h"

namespace vestiq {

// The popup of an instant-cash offer.
class InstantCashContent : public GemOfferPopup {
    void Fill() override;
    void OnUpdate() override { Show(amount, InstantCashText(Quantity())); }
};

}  // namespace vestiq
