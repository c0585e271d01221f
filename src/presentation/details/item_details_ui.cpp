/*
 * Shows one item and lets the player unlock it, upgrade it, step to its neighbours or shorten its
 * research with a video or gems. Each update rewrites the texts and buttons from the item's
 * present state, so the handlers change only the item, the gems or which item is shown, and leave
 * the view alone. Both ways to skip pass through TakesDeed and end in FastForward.
 */
#include "presentation/details/item_details_ui.h"

#include <cmath>
#include <limits>

#include "engine/core/frame_time.h"
#include "framework/text/time_span_extension.h"
#include "presentation/details/research_skip.h"
#include "presentation/details/stepping.h"
#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/shop.h"
#include "simulation/ports/sound.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"

namespace vestiq {

namespace {

// Made anew for each use, because the time left keeps shrinking.
ResearchSkip SkipOf(const Item& item) {
    return {item.UpgradeTimer().TimeLeft(), item.UpgradeTime(),
            item.GetStore()->data->rewardedVideoItemUpgradeFastForward, item.UpgradeAdMinimumSkip()};
}

// A tap that comes this soon after one that did something is the same tap again, or one meant for the button that was
// in its place: the panel's buttons move as a research begins and ends.
constexpr double kSettleSeconds = 0.5;

// Whole seconds, rounded up: a research that still runs never reads as 0s.
std::string SecondsLeft(double seconds) { return ToPrettyString(std::ceil(seconds)); }

void FastForward(Item& item, double seconds) {
    int before = item.Level();
    item.FastForwardUpgrade(seconds);
    // A skip that only shortens the research leaves the level as it was and stays silent.
    if (item.Level() != before) Port<ISound>().Play("upgradeItem");
}

}  // namespace

void ItemDetailsUI::OnCreate() {
    Panel::OnCreate();
    upgrade->onClick.Add(this, [this] { DoUpgrade(); });
    gemButton->onClick.Add(this, [this] { SkipWithGems(); });
    previous->onClick.Add(this, [this] { item = StepFrom(item, item->GetStore()->Items(), -1); });
    next->onClick.Add(this, [this] { item = StepFrom(item, item->GetStore()->Items(), 1); });
    controller.AddActivation([this] { return IsResearching(); }, gemButton->GetObject());
}

void ItemDetailsUI::Open(Ref<Item> shown) {
    // Set before the panel shows, since the updates read the item without checking for one.
    item = shown;
    Show();
    // Fills the panel at once, so that it does not appear with the texts of the item shown before.
    OnUpdate();
    Port<IOnboarding>().SendEvent(OnboardingEvent::OpenItemDetails);
}

void ItemDetailsUI::Close() {
    Panel::Close();
    Port<IOnboarding>().SendEvent(OnboardingEvent::CloseItemDetails);
}

bool ItemDetailsUI::IsResearching() const { return item->Unlocked() && item->IsUpgrading(); }

// With two free skips, levels 0 and 1 skip for nothing and level 2 pays.
bool ItemDetailsUI::SkipsForFree() const { return item->Level() < Port<IOnboarding>().FreeItemUpgradeSkips(); }

double ItemDetailsUI::GetGemCost() const {
    return SkipsForFree() ? 0 : SkipOf(*item).GetGemCost(Port<IShop>().GemAdCost());
}

bool ItemDetailsUI::TakesDeed() {
    double now = Time::RealNow();
    // A refused tap does not restart the wait: after a deed at 10.0, a tap at 10.4 is refused and
    // one at 10.5 counts.
    if (now - lastDeed < kSettleSeconds) return false;
    lastDeed = now;
    return true;
}

void ItemDetailsUI::DoUpgrade() {
    if (!item->Unlocked()) return item->Unlock();
    if (item->CanUpgrade(1)) {
        if (TakesDeed()) item->Upgrade(1);
        return;
    }
    // TakesDeed is asked last because it records the tap. Asked sooner, a tap that leads to
    // nothing would block the next.
    if (!IsResearching() || !TakesDeed()) return;
    // Holds on to the item itself, as the panel may show another one when the reward comes. The
    // skip is worked out at that moment, from the time still left.
    Port<IAdvertising>().ShowRewardedVideo([item = item] { FastForward(*item, SkipOf(*item).GetAdSpeedUp()); },
                                           "item_upgrade");
}

void ItemDetailsUI::SkipWithGems() {
    Business& business = *item->GetBusiness();
    // Worked out once, so that the price compared with the balance is also the one charged while
    // the timer runs on.
    double cost = GetGemCost();
    if (cost > business.Gems()) return Port<IShopUI>().NotEnoughGems();
    // Comes after the price check, so that a tap the player cannot pay for does not hold up the
    // next one.
    if (!TakesDeed()) return;
    business.SetGems(business.Gems() - cost);
    // More than any research has left, so this finishes it whatever the timer says.
    FastForward(*item, std::numeric_limits<double>::max());
}

void ItemDetailsUI::OnUpdate() {
    title->SetValue(item->Name());
    itemName->SetValue(item->Name());
    itemIcon->SetSprite(EmojiSprite(item->GetStore()->StoreData()->ItemSprite(item->Index())));
    ShowFigures();
    ShowButtons();
}

void ItemDetailsUI::ShowFigures() {
    const std::string& currency = item->GetStore()->Currency();
    bool belowMax = item->Level() < item->MaxLevel(), showsNext = item->Unlocked() && belowMax;
    // Levels count from 0 inside and from 1 on screen: level 0 with a MaxLevel of 9 reads "Level
    // 1/10".
    level->SetValue(item->Unlocked() ? FormatMoney("Level {0}/{1}", item->Level() + 1, item->MaxLevel() + 1)
                                     : FormatMoney("{0}{1:$}", currency, item->UnlockCost()));
    const Store& store = *item->GetStore();
    // The next level's price is worked out in either case, but only the longer text has a place
    // for it.
    price->SetValue(FormatMoney(showsNext ? "{0}{1:$} per sale ({0}{2:$})" : "{0}{1:$} per sale", currency,
                                store.Worth(item->Price()), store.Worth(item->NextLevelPrice())));
    time->SetValue(FormatMoney(showsNext ? "{0:0.#} seconds per sale ({1:0.#})" : "{0:0.#} seconds per sale",
                               item->SaleTime(), item->NextLevelSaleTime()));

    float progress = item->IsUpgrading() ? item->UpgradeTimer().Progress() : 0;
    slider->SetFillAmount(progress);
    // At progress 0.25, a research of 600 seconds has 600 * 0.75 = 450 left. An idle item has
    // progress 0, so the same formula gives its full length.
    upgradeTime->SetValue("Research Time: " + (belowMax || item->IsUpgrading()
                                                   ? SecondsLeft(item->UpgradeTime() * (1.0 - progress))
                                                   : "N/A"));
}

void ItemDetailsUI::ShowButtons() {
    const IAdvertising& adverts = Port<IAdvertising>();
    bool offersVideo = IsResearching() && adverts.CanShowRewardedVideo();
    // While the skip is free, the gem button does it at a cost of 0, and an offer to watch a video
    // would be pointless.
    upgrade->GetObject()->SetActive(!(IsResearching() && SkipsForFree()));
    upgrade->Label()->SetValue(UpgradeLabel());
    // Follows the branches of DoUpgrade. Change the two together, or the button may light up for a
    // tap that does nothing.
    upgrade->interactable = item->Unlocked() ? item->CanUpgrade(1) || offersVideo : item->CanUnlock();
    adIcon->GetObject()->SetActive(offersVideo);
    // Gems spent during a video would finish the research and leave its reward nothing to skip.
    gemButton->interactable = IsResearching() && !adverts.IsPlayingRewardedVideo();
    if (IsResearching()) gemCost->SetValue(FormatMoney("{0}", GetGemCost()));
    controller.Update();
}

std::string ItemDetailsUI::UpgradeLabel() const {
    const std::string& currency = item->GetStore()->Currency();
    if (!item->Unlocked()) return FormatMoney("Unlock {0}{1:$}", currency, item->UnlockCost());
    if (IsResearching()) {
        if (!Port<IAdvertising>().CanShowRewardedVideo()) return "Loading Video";
        ResearchSkip skip = SkipOf(*item);
        // With a chunk of 600 seconds, 601 left still names the time to be skipped, while 600 or
        // less promises the finish.
        return skip.timeLeft > skip.chunk ? "Watch ad to skip " + SecondsLeft(skip.GetAdSpeedUp())
                                          : "Watch ad to finish";
    }
    // Asked before the other item's research, so that an item at its top level does not seem to be
    // waiting for it.
    if (item->Level() >= item->MaxLevel()) return "Max Level";
    if (item->IsAnotherItemBeingUpgraded()) return "Another item is being upgraded";
    return FormatMoney("Upgrade {0}{1:$}", currency, item->GetUpgradeCost(1));
}

}  // namespace vestiq
