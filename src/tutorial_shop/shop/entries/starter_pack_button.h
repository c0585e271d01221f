#pragma once

#include "presentation/boosts/boost_view.h"
#include "tutorial_shop/shop/entries/paid_entry.h"

namespace vestiq {

// Gems, instant cash and a boost in one.
class StarterPackButton : public PaidEntry {
public:
    Ref<Text> gems;
    Ref<Text> cash;
    Ref<SpriteGraphic> cashIcon;
    BoostView boost;
    Ref<Object> moneySpawn;

private:
    void Fill() override;
    void OnUpdate() override;
    Routine Celebrate() override;
};

}  // namespace vestiq
