/*
 * Refreshes the overlay from the till each frame, and moves money from the till to its store on a
 * tap. The collect button and the view's cash button end in the same handler, so their taps count
 * towards one burst.
 */
#include "presentation/overlays/till_overlay_ui.h"

#include "engine/core/frame_time.h"
#include "framework/visuals/scene_object_extensions.h"
#include "presentation/hud/currency_text.h"
#include "presentation/hud/setup_rates.h"
#include "presentation/overlays/taps.h"
#include "presentation/store/till_appearance.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/sound.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// The longest pause, in seconds, between two taps of one burst.
constexpr double kBurstGap = 1;

}  // namespace

void TillOverlayUI::OnCreate() { view = GetInParent<TillAppearance>(); }

void TillOverlayUI::OnStart() {
    OverlayUI::OnStart();
    OnQuickTap(collect, this, tapTimeout, [this] { OnPointerClickCollect(); });
    view->cashButton->clickEvent.Add(this, [this] { OnPointerClickCollect(); });
}

void TillOverlayUI::OnUpdate() {
    const Till& till = *view->GetTill();
    collect->GetObject()->SetActive(till.Unlocked());
    ShowUpgrades(till);
    if (!till.Unlocked()) return ShowPrice(till);
    ShowUnlocked(fmt::format("Level {0}", till.Level() + 1));
    money->SetCurrency(till.GetStore()->Currency());
    money->SetAmount(till.GetStore()->Worth(till.Money()));
}

void TillOverlayUI::OnPointerClick() { UnlockOrOpen(*view, *view->GetTill(), "unlockTill"); }

void TillOverlayUI::OnPointerClickCollect() {
    Ref<Till> till = view->GetTill();
    if (!till->Unlocked()) return;
    // A tap may be worth more than is left, so the till is emptied at most: with 30 left and 50 a
    // tap, 30 is taken and 0 stays.
    double taken = std::min(till->Money(), MoneyForTap());
    till->SetMoney(till->Money() - taken);
    till->GetStore()->Earn(taken);
    SceneObjectExtensions::Flash(collectImage);
    Port<IOnboarding>().SendEvent(OnboardingEvent::TapMoney);
    // The view hears only of taps that took money, while the event and the sound follow a tap on
    // an empty till too.
    if (taken > 0) view->OnPlayerCollect();
    Port<ISound>().Play("tapMoney");
}

// An even share of what the till held when the burst began, but never less than one order.
double TillOverlayUI::MoneyForTap() {
    const Till& till = *view->GetTill();
    double now = Time::RealNow();
    // With 100 in the till and 5 taps, the first sets a share of 20 and the rest keep it. Worked
    // out anew at each tap, the share would shrink to 16, then 12.8, and the till would not empty
    // in 5.
    if (!moneyPerTapTs || now - *moneyPerTapTs > kBurstGap)
        moneyPerTap = till.Money() / std::max(1, till.MaxTapsToCollect());
    // Renewed by each tap, so a burst may last longer than kBurstGap as long as no single pause
    // does.
    moneyPerTapTs = now;
    bool bonus = Port<IOnboarding>().IsComplete(Lesson::Trends) && SetupRates(*till.GetStore()).IsBest();
    return std::max(moneyPerTap, (bonus ? till.BestSetupMultiplier() : 1) * till.MoneyPerOrder(0));
}

}  // namespace vestiq
