/*
 * Shows the three rewards of a starter pack, and celebrates its purchase with cash and gems flying
 * side by side.
 */
#include "tutorial_shop/shop/entries/starter_pack_button.h"

#include "engine/core/culture.h"
#include "engine/ui/graphics/graphic.h"
#include "presentation/hud/money_icon.h"
#include "simulation/store/store.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void StarterPackButton::Fill() {
    gems->SetValue(FormatNumber(item->FirstReward(ShopItem::RewardType::Gems).quantity));
    boost.Show(item->FirstReward(ShopItem::RewardType::Boost).boost);
    OnUpdate();
}

void StarterPackButton::OnUpdate() {
    // The base keeps `buy` disabled while a purchase is in progress, so this override has to call
    // it.
    PaidEntry::OnUpdate();
    cash->SetValue(InstantCashText(item->FirstReward(ShopItem::RewardType::InstantCash).quantity));
    const std::string& currency = Panel().GetStore()->Currency();
    ShowMoneyIcon(*cashIcon, currency);
    if (auto flying = moneySpawn ? moneySpawn->Get<SpriteGraphic>() : nullptr) ShowMoneyIcon(*flying, currency);
}

Routine StarterPackButton::Celebrate() {
    Cheer(buy, "gemPurchase");
    Cheer(buy, "cashPurchase");
    // Started as a routine of its own, so that it does not hold up the gems. The loop below then
    // waits for it, as PaidEntry ends the purchase when Celebrate returns.
    RoutineHandle money = StartRoutine(Panel().PurchasePazzaz(moneySpawn, Panel().moneyIcon, 1));
    co_await Panel().PurchasePazzaz(spawn, Panel().gemIcon, 1);
    while (money.IsRunning()) co_await NextFrame();
}

}  // namespace vestiq
