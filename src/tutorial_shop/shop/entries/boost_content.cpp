#include "tutorial_shop/shop/entries/boost_content.h"

#include "simulation/boosts.h"
#include "simulation/business.h"

namespace vestiq {

void BoostContent::OnCreate() {
    GemOfferPopup::OnCreate();
    buyAndUse->onClick.Add(this, [this] { BuyAndUse(); });
}

// A permanent boost is active as soon as it is bought.
void BoostContent::BuyAndUse() {
    Record<BoostDataObject> bought = item->rewards.front().boost;
    if (Purchase() && bought && !bought->IsPermanent()) Singleton::Get<Business>()->boosts->ActivateBoost(bought);
}

}  // namespace vestiq
