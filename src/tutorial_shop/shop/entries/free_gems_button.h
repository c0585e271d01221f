#pragma once

#include "tutorial_shop/shop/entries/shop_item_button.h"

namespace vestiq {

// A gift that comes back after a while, or at once for an advert.
class FreeGemsButton : public ShopItemButton {
public:
    Ref<FillGraphic> progress;
    Ref<Text> time;
    Ref<Object> videoIcon;

private:
    void Fill() override;
    void OnUpdate() override;
    void Buy() override;
    void Collect();

    RoutineHandle collection;
};

}  // namespace vestiq
