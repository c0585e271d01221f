#pragma once

#include "presentation/boosts/boost_view.h"
#include "tutorial_shop/shop/entries/gem_offer_popup.h"

namespace vestiq {

// The popup of a boost that is sold for gems.
class BoostContent : public GemOfferPopup {
public:
    BoostView boost;
    Ref<Button> buyAndUse;

private:
    void OnCreate() override;
    void Fill() override { boost.Show(item->rewards.front().boost); }
    void BuyAndUse();
};

}  // namespace vestiq
