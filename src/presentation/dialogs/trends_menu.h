#pragma once

#include "presentation/dialogs/video_offers.h"

namespace vestiq {

class Item;

// One item, and how much more or less than usual it is wanted.
class TrendItemUI : public Component {
public:
    Ref<Text> itemName;
    Ref<Text> value;
    Ref<SpriteGraphic> itemImage;
    Ref<SpriteGraphic> lockImage;
    Color neutral, positive, negative;

    Ref<Item> item;

    // A weight of 1 is the usual demand.
    void Refresh(float weight);
};

// Lists the demand for the current store's items, and leads to the accountant.
class TrendsMenu : public Panel {
public:
    Ref<Text> title;
    // Its first child is the template of the rows.
    Ref<Object> container;
    Ref<Button> accountant;
    Ref<AccountantMenu> accountantMenu;
    Ref<Text> refresh;

    void CreateItems();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::vector<Ref<TrendItemUI>> items;
};

}  // namespace vestiq
