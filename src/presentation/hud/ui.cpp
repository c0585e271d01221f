/*
 * Opens the game's panels and keeps the readouts for the current store up to date. Apart from the
 * shop, which opens through its port, the menus and details go through helpers that first ask
 * Restriction whether the panel may open. OnUpdate fetches the current store anew each frame, so
 * after a switch the name, amounts, pips and dial follow without being told.
 */
#include "presentation/hud/ui.h"

#include <algorithm>

#include "presentation/boosts/boost_inventory.h"
#include "presentation/details/item_details_ui.h"
#include "presentation/details/manager_details_ui.h"
#include "presentation/details/till_details_ui.h"
#include "presentation/dialogs/prestige_menu.h"
#include "presentation/dialogs/settings_ui.h"
#include "presentation/dialogs/trends_menu.h"
#include "presentation/dialogs/upgrades_menu.h"
#include "presentation/dialogs/welcome_back_ui.h"
#include "presentation/hud/best_setup_dial.h"
#include "presentation/hud/currency_text.h"
#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/shop.h"
#include "simulation/ports/sound.h"
#include "simulation/restriction.h"

namespace vestiq {

namespace {

bool MayOpen(Ref<Panel> panel) { return !Restriction::Blocks(panel->GetObject()); }

// For the panels that are opened from inside the store, where no button makes the sound.
bool TapIfAllowed(Ref<Panel> panel) {
    if (!MayOpen(panel)) return false;
    Port<ISound>().Play("tap");
    return true;
}

// The result tells the caller whether the panel was allowed to open.
bool ShowFromStand(Ref<Panel> panel) {
    if (!TapIfAllowed(panel)) return false;
    panel->Show();
    return true;
}

// The event goes out only when a hidden panel is about to be shown, so repeated taps on a button
// do not report the same opening twice.
void ShowIfAllowed(Ref<Panel> panel, std::optional<OnboardingEvent> event = std::nullopt) {
    if (!MayOpen(panel) || panel->IsShown()) return;
    if (event) Port<IOnboarding>().SendEvent(*event);
    panel->Show();
}

// Days, hours, minutes and seconds: "2.03:04:05".
std::string ClockText(double seconds) {
    // A negative time shows as zero, and the upper bound keeps the conversion to a whole number in
    // range. 93784 seconds give "1.02:03:04".
    auto whole = static_cast<long long>(std::clamp(seconds, 0.0, 1e15));
    return fmt::format("{}.{:02}:{:02}:{:02}", whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

}  // namespace

void UI::Register() {
    Singleton::Register();
    // The binding below points at this object, which must therefore outlive a change of scene.
    GetObject()->KeepAcrossLoads();
    Services::Bind<IHud>(this);
}

void UI::OnStart() {
    settingsButton->onClick.Add(this, [this] { OpenSettingsMenu(); });
    upgradesButton->onClick.Add(this, [this] { OpenUpgradesMenu(); });
    boostsButton->onClick.Add(this, [this] { OpenBoostsDialog(); });
    storesButton->onClick.Add(this, [this] { business->OpenMap(); });
    for (const auto& button : resetButtons) button->onClick.Add(this, [this] { OpenPrestigeMenu(); });
}

Ref<Store> UI::GetStore() const { return business->CurrentStore(); }

void UI::OpenItemDetails(Ref<Item> item) {
    // The check and the sound come first; a blocked panel is never given the item. The till and
    // the manager below work the same way.
    if (TapIfAllowed(itemDetails)) itemDetails->Open(item);
}

void UI::OpenTillDetails(Ref<Till> till) {
    if (TapIfAllowed(tillDetails)) tillDetails->Open(till);
}

void UI::OpenManagerDetails(Ref<Manager> manager) {
    if (TapIfAllowed(managerDetails)) managerDetails->Open(manager);
}

bool UI::OpenMarketingMenu() { return ShowFromStand(marketingMenu); }
bool UI::OpenRewardedVideoBonusMenu() { return ShowFromStand(revenueBoostMenu); }
void UI::OpenPrestigeMenu() { ShowIfAllowed(prestigeMenu, OnboardingEvent::OpenPrestigeMenu); }
void UI::OpenTrendsMenu() { ShowIfAllowed(trends, OnboardingEvent::OpenTrendsMenu); }
void UI::OpenUpgradesMenu() { ShowIfAllowed(upgrades); }
void UI::OpenBoostsDialog() { ShowIfAllowed(boostsDialog); }
void UI::OpenSettingsMenu() { ShowIfAllowed(settingsMenu); }

void UI::OpenShop() { Port<IShopUI>().Open("", nullptr); }
void UI::OpenGemShop() { Port<IShopUI>().Open("gems", nullptr); }
void UI::OpenMoneyShop() { Port<IShopUI>().Open("money", nullptr); }

void UI::WelcomeBack(double earned, TimeSpan away) { welcomeBack->WelcomeBack(earned, away); }
void UI::RefreshBoosts() { boostsDialog->Refresh(); }

void UI::CycleStores(bool left) {
    auto stores = business->GetStores(GetStore()->Location());
    int count = static_cast<int>(stores.size());
    // Goes round in a circle. Left adds count - 1 instead of taking 1 away, which keeps the
    // remainder from turning negative: with 3 stores, left from index 0 gives 2.
    business->SwitchStore(stores[(business->CurrentStoreIndexInLocation() + (left ? count - 1 : 1)) % count]);
}

void UI::OnUpdate() {
    const Store& store = *GetStore();
    // The control shows only if the location has at least two unlocked stores to move between.
    storeCycler->SetActive(std::ranges::count_if(business->GetStores(store.Location()),
                                                 [](const auto& each) { return each->Unlocked(); }) > 1);
    currentStoreName->SetValue(store.StoreData()->storeName);
    ShowAmounts(store);
    ShowPips(store);
    dial->Refresh(store);
}

// May run every frame at little cost: CurrencyText ignores an amount or a currency that it already
// has, so a count in progress is not restarted.
void UI::ShowAmounts(const Store& store) {
    gems->SetAmount(business->Gems());
    gems->SetCurrency("");
    money->SetAmount(store.Money());
    money->SetCurrency(store.Currency());
    lifeTime->SetValue(ClockText(business->Lifetime()));
    resetMoney->SetValue(FormatMoney("x{0:$}", store.PrestigeMultiplier()));
}

// Each pip is set from its condition every time, so it goes out by itself once there is nothing
// left to do.
void UI::ShowPips(const Store& store) {
    resetPip->SetActive(store.CanPrestige());
    upgradesPip->SetActive(store.GetUpgradeManager()->CanPurchase());
    shopPip->SetActive(Port<IShop>().ReadyToCollect());
    boostsPip->SetActive(business->boosts->InactiveBoostsCount() > 0);
    storesPip->SetActive(business->GetStoreToUnlock() != nullptr);
}

}  // namespace vestiq
