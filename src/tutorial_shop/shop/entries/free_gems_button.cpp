#include "tutorial_shop/shop/entries/free_gems_button.h"

#include "engine/core/culture.h"
#include "framework/text/time_span_extension.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/port.h"
#include "tutorial_shop/shop/shop.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {

void FreeGemsButton::Fill() {
    Show(amount, FormatNumber(Quantity()));
    OnUpdate();
}

// The button rests while the gems fly, so that a second tap does not start an advert.
void FreeGemsButton::OnUpdate() {
    const Timer& timer = GetShop().GiftTimer(*item);
    bool ready = timer.Finished(), canWatch = Port<IAdvertising>().CanShowRewardedVideo();
    progress->SetFillAmount(timer.Progress());
    time->SetValue(ready ? "Complete" : ToPrettyString(timer.TimeLeft()));
    videoIcon->SetActive(!ready);
    buy->interactable = !collection.IsRunning() && (ready || canWatch);
    buy->Label()->SetValue(ready ? "Collect" : canWatch ? "Watch video to skip" : "Loading Video");
}

void FreeGemsButton::Buy() {
    if (GetShop().GiftTimer(*item).Finished()) return Collect();
    Port<IAdvertising>().ShowRewardedVideo([gift = item] { GetShop().SkipTimer(*gift); }, "free_gems");
}

// The cooldown starts with the payment, whatever becomes of the animation.
void FreeGemsButton::Collect() {
    if (!GetShop().InitiatePurchase(*item)) return;
    GetShop().StartTimer(*item);
    Cheer(buy, "gemPurchase");
    collection = StartRoutine(Panel().PurchasePazzaz(spawn, Panel().gemIcon, 0.5f));
}

}  // namespace vestiq
