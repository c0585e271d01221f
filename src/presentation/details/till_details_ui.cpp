/*
 * Shows one till's takings, sells it levels through the shared panel and lets the player pick the
 * item it sells. The arrow buttons merely swap the till; OnUpdate() reads everything from it
 * afresh, so the next refresh shows the new one. The dropdown is rebuilt on each refresh as well,
 * with a mark on the accountant's advice.
 */
#include "presentation/details/till_details_ui.h"

#include "engine/ui/text/markup.h"
#include "presentation/details/stepping.h"
#include "presentation/hud/setup_rates.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {

BusinessEntityBase& TillDetailsUI::Entity() const { return *till; }

void TillDetailsUI::OnCreate() {
    LevelPanel::OnCreate();
    // StepFrom() wraps round at the ends and skips locked tills. If no other till is unlocked, it
    // returns the same one.
    previous->onClick.Add(this, [this] { till = StepFrom(till, till->GetStore()->Tills(), -1); });
    next->onClick.Add(this, [this] { till = StepFrom(till, till->GetStore()->Tills(), 1); });
    // The option's position is used as an index into all items, while the options list the
    // unlocked ones. The two agree as long as the unlocked items come first.
    dropdown->onValueChanged.Add(this, [this](int index) { till->SetItem(till->GetStore()->Items().at(index)); });
}

void TillDetailsUI::Open(Ref<Till> shown) {
    till = shown;
    initialLevel = till->Level();
    Show();
    OnUpdate();
    Port<IOnboarding>().SendEvent(OnboardingEvent::OpenTillDetails);
}

void TillDetailsUI::Close() {
    Panel::Close();
    Port<IOnboarding>().SendEvent(OnboardingEvent::CloseTillDetails);
    // A till may have no appearance, and then there is nothing to celebrate on.
    if (till->Appearance() && PassedMilestone()) till->Appearance()->OnBigUpgrade();
}

void TillDetailsUI::OnUpdate() {
    tillIndex->SetValue(FormatMoney("Till {0}", till->Index() + 1));
    ShowLevel();
    ShowTakings();
    ShowOptions();
}

void TillDetailsUI::ShowTakings() {
    const Store& store = *till->GetStore();
    // The bonus is shown once the player has completed the trends lesson, even if the setup is
    // already the best.
    bool earnsBonus = SetupRates(store).IsBest() && Port<IOnboarding>().IsComplete(Lesson::Trends);
    // Each figure is what reaches the store, once the manager has carried it in.
    double order = till->MoneyPerOrder(0), bonus = earnsBonus ? till->BestSetupMultiplier() : 1;
    std::string perOrder = FormatMoney("{0}{1:$} per Order", store.Currency(), store.Worth(order));
    price->SetValue(earnsBonus ? perOrder + " " + Colored(FormatMoney("(x{0})", bonus), bestSetup) : perOrder);
    // The gain of the purchase on offer: an order worth 10 now and 12 after the chosen levels
    // shows +2.
    double gain = till->MoneyPerOrder(UpgradeLevels()) - order;
    upgradeIncrease->SetValue(till->Unlocked() ? FormatMoney("+{0}{1:$}", store.Currency(), store.Worth(gain)) : "");

    // The simulated takings cover the whole horizon, so they are divided by it for a rate: 500
    // taken over 100 seconds would read 5 / second. The bonus is multiplied in here, whereas the
    // price per order shows it as a separate factor.
    double takings = store.Worth(store.Simulate(Store::kSetupHorizon).perTill[till->Index()] * bonus);
    std::string perSecond = FormatMoney("{0}{1:$} / second", store.Currency(), takings / Store::kSetupHorizon);
    rate->SetValue(earnsBonus ? Colored(perSecond, bestSetup) : perSecond);
}

// The accountant marks the item that this till should sell.
void TillDetailsUI::ShowOptions() {
    const Store& store = *till->GetStore();
    // Without an accountant the advice is -1, which matches no item, so nothing is marked.
    int advised = store.AccountantActive() ? store.GetBestSetup().itemPerTill[till->Index()] : -1;
    dropdown->options.clear();
    for (const auto& item : store.UnlockedItems()) {
        dropdown->options.push_back({Colored(item->Name() + (item->Index() == advised ? "*" : ""), item->color),
                                     EmojiSprite(store.StoreData()->ItemSprite(item->Index()))});
    }
    // Set silently, because a refresh is not a choice by the player and must not run the handler
    // that calls SetItem(). A till without an item shows the first option.
    dropdown->SetValueSilently(till->GetItem() ? till->GetItem()->Index() : 0);
}

}  // namespace vestiq
