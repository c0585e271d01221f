#pragma once

#include "presentation/boosts/boost_view.h"
#include "tutorial_shop/shop/entries/paid_entry.h"

namespace vestiq {

// A boost, for real money through `buy` or for gems through `gemButton`.
class BoostButton : public PaidEntry {
public:
    BoostView boost;
    Ref<Button> gemButton;
    // Builds a BoostContent.
    Template popup;

    void OnGemPurchase() { Cheer(gemButton); }

private:
    void OnCreate() override;
    void Fill() override;
    void OnUpdate() override;
    Routine Celebrate() override;
};

}  // namespace vestiq
