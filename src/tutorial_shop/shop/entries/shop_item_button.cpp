/*
 * Fills the parts that list entries and popups have in common, and leaves the rest to Fill and Buy
 * in the derived classes. SetItem must come before anything that reads `item`.
 */
#include "tutorial_shop/shop/entries/shop_item_button.h"

#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/port.h"
#include "simulation/ports/sound.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void ShopItemButton::SetItem(Record<ShopItem> value) {
    item = std::move(value);
    if (icon) icon->SetSprite(EmojiSprite(item->sprite));
    Show(title, item->ShownName());
    Show(description, item->itemDescription);
    Show(price, item->PriceString());
    if (badge) {
        badge->SetActive(!item->badging.empty());
        Show(badge->GetInChildren<Text>(), item->badging);
    }
    // Comes last, so that an entry can replace a text set above, and can already read `item`.
    Fill();
}

void ShopItemButton::OnCreate() {
    // Unlike the labels, `buy` is not checked for null, so every layout needs one.
    buy->onClick.Add(this, [this] { Buy(); });
}

ShopUI& ShopItemButton::Panel() { return *Singleton::Get<ShopUI>(); }

void ShopItemButton::Show(Ref<Text> label, std::string_view text) {
    // A layout may leave out a label, which is then passed over.
    if (label) label->SetValue(text);
}

std::string ShopItemButton::InstantCashText(double seconds) {
    Ref<Store> store = Panel().GetStore();
    double cash = Singleton::Get<Business>()->GetInstantCash(store->Location(), seconds);
    return FormatMoney("{0}{1:$}", store->Currency(), cash);
}

void ShopItemButton::Cheer(Ref<Button> button, std::string_view sound) {
    if (auto particles = button->GetInChildren<UiParticles>()) particles->Play();
    Port<ISound>().Play(sound);
}

}  // namespace vestiq
