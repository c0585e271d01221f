#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_particles.h"
#include "tutorial_shop/shop/shop_item.h"

namespace vestiq {

class ShopUI;

// Base of all that shows one item of the catalogue: the entries of the list, and the popups that confirm them.
// A layout sets the parts that it has.
class ShopItemButton : public Component {
public:
    Ref<SpriteGraphic> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> price;
    Ref<Text> amount;
    Ref<Object> badge;
    Ref<Button> buy;
    // What flies to a counter after a purchase.
    Ref<Object> spawn;

    void SetItem(Record<ShopItem> value);

protected:
    // Adds to, or overrides, what every entry shows.
    virtual void Fill() {}
    virtual void Buy() = 0;
    void OnCreate() override;

    static ShopUI& Panel();
    static void Show(Ref<Text> label, std::string_view text);
    // What some seconds of income come to in the store that the shop is open for.
    static std::string InstantCashText(double seconds);
    // The particles under a button, and a sound.
    static void Cheer(Ref<Button> button, std::string_view sound = {});
    double Quantity() const { return item->rewards.front().quantity; }

    Record<ShopItem> item;
};

}  // namespace vestiq
