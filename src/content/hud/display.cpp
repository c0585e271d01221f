/*
 * Builds the player's screen and wires it to one UI component. BuildDisplay makes two canvases on
 * layers of their own, one for the standing controls and one for the dialogs, and the Add
 * functions fill them and store refs in the UI's fields. Some buttons get their handler here
 * through Opens; others are handed over as refs alone. AddTopLine has to run before AddTabs,
 * because both fill shopButtons.
 */
#include "content/hud/display.h"

#include "content/hud/boosts_dialog.h"
#include "content/hud/detail_panels.h"
#include "content/hud/offer_dialogs.h"
#include "content/hud/store_dialogs.h"
#include "content/ui/controls.h"
#include "content/ui/counters.h"
#include "engine/core/application.h"
#include "presentation/hud/best_setup_dial.h"
#include "presentation/hud/currency_text.h"
#include "presentation/hud/debug_controls.h"

namespace vestiq {

namespace {

constexpr float kEdge = 14;
constexpr float kSecondLine = 76;

// Binds a button to a UI method. The lambda holds its own copies of the ref and the method
// pointer, so it does not depend on this call's arguments.
void Opens(Ref<Button> button, Ref<UI> ui, void (UI::*opener)()) {
    button->onClick.Add(ui, [ui, opener] { (*ui.*opener)(); });
}

void AddTopLine(Ref<UI> ui, Ref<Object> parent) {
    auto [line, money, gems] = TopBar(parent);
    ui->money = money.amount->GetObject()->Add<CurrencyText>();
    ui->money->icon = money.icon;
    ui->moneyIcon = money.icon;
    ui->gems = gems.amount->GetObject()->Add<CurrencyText>();
    ui->gemIcon = gems.icon;
    Opens(money.more, ui, &UI::OpenMoneyShop);
    Opens(gems.more, ui, &UI::OpenGemShop);
    // Replaces the list, and AddTabs later appends the shop tab as the third entry. In the other
    // order that tab would be lost.
    ui->shopButtons = {money.more->GetObject(), gems.more->GetObject()};
    ui->settingsButton = AsButton(Named(Row(line), "settings"), theme::white, 15, 4);
    Place(ui->settingsButton).Sized(48, 48);
    Icon(ui->settingsButton->GetObject(), "⚙️", 32);
}

void AddDial(Ref<UI> ui, Ref<Object> parent) {
    auto card = Named(Column(parent, 0, {6, 2}), "trends");
    // The pivot is the centre, so the offsets add half the size: x is 14 + 58 for a width of 116,
    // and y is -76 - 47 for a height of 94. The card's left edge is thus at kEdge and its top at
    // kSecondLine.
    Place(card).At(anchor::topLeft, {kEdge + 58, -kSecondLine - 47}).Pivot(anchor::centre).Sized(116, 94);
    Opens(AsButton(card, theme::white, theme::cardRadius, 4), ui, &UI::OpenTrendsMenu);
    ui->trendsButtonGroup = card;
    // Sits on the UI's object and not on the card, so switching off trendsButtonGroup does not
    // switch this off.
    ui->dial = ui->GetObject()->Add<BestSetupDial>();

    auto window = Element::Create("dial", card);
    Place(window).Height(62);
    auto scale = Symbol(window, sprites::Dial(), 92);
    Place(scale).At(anchor::top, {0, -3});
    // Seen in a mirror, the needle turns clockwise as the store does better.
    auto mirror = Element::Create("mirror", scale->GetObject());
    mirror->SetLocalScale({-1, 1, 1});
    // The dial gets the needle's own object; as a child of the mirror, its turn is shown flipped.
    ui->dial->healthDial = Symbol(mirror, sprites::Needle(), 72, theme::ink)->GetObject();
    ui->dial->healthText = Label(card, "", theme::Ink(17, anchor::centre));
    ui->dial->maxHealthFX = Twinkle(window);
    ui->dial->reachedMaxHealthFX = Confetti(window, 20, 330);
}

void AddStoreCycler(Ref<UI> ui, Ref<Object> parent) {
    ui->storeCycler = Strip(parent, "stores", 2, {6, 0});
    Place(ui->storeCycler).At(anchor::top, {0, -kSecondLine}).Width(250);
    Opens(RoundButton(ui->storeCycler, "previous store", sprites::ChevronLeft(), theme::blue), ui,
          &UI::CycleStoresLeft);
    ui->currentStoreName = Label(ui->storeCycler, "", theme::Ink(20, anchor::centre, theme::white));
    Place(ui->currentStoreName).Grow();
    Opens(RoundButton(ui->storeCycler, "next store", sprites::ChevronRight(), theme::blue), ui, &UI::CycleStoresRight);
}

// Writes the new tab's marker into `pip`, which refers to a field of the UI, and returns the
// button.
Ref<Button> Tab(Ref<Object> parent, std::string name, const std::string& emoji, std::string_view caption, Color color,
                Ref<Object>& pip) {
    auto tab = Named(Column(parent, 1, {3, 0}), std::move(name));
    Place(tab).Sized(92, 88);
    Icon(tab, emoji, 46);
    Label(tab, caption, theme::Bright(16));
    pip = Pip(tab);
    return AsButton(tab, color);
}

void AddTabs(Ref<UI> ui, Ref<Object> parent) {
    auto tabs = Named(Row(parent, 10, 10), "tabs");
    Place(tabs).At(anchor::bottom);
    tabs->Add<Image>(sprites::RoundedAbove(theme::dialogRadius), theme::night);
    tabs->Add<PointerTrigger>();
    // This button and those for upgrades, prestige and boosts get no handler here; the shop tab
    // below does.
    ui->storesButton = Tab(tabs, "map", "🗺️", "Map", theme::blue, ui->storesPip);
    ui->upgradesButton = Tab(tabs, "upgrades", "📈", "Upgrades", theme::green, ui->upgradesPip);
    auto prestige = Tab(tabs, "prestige", "🚀", "", theme::yellow, ui->resetPip);
    ui->resetButtons = {prestige};
    ui->resetButtonGroup = prestige->GetObject();
    // The tab's empty caption is this label, left for the UI to fill.
    ui->resetMoney = prestige->Label();
    ui->boostsButton = Tab(tabs, "boosts", "⚡", "Boosts", theme::purple, ui->boostsPip);
    auto shop = Tab(tabs, "shop", "🛍️", "Shop", theme::red, ui->shopPip);
    Opens(shop, ui, &UI::OpenShop);
    ui->shopButton = shop->GetObject();
    ui->shopButtons.push_back(ui->shopButton);
}

Ref<PointerTrigger> DebugKey(Ref<Object> parent, const std::string& text) {
    auto key = Pressable(Named(Row(parent), text), theme::grey, 14, 3);
    Place(key).Sized(52, 44);
    Label(key, text, theme::Bright(18));
    return key->Add<PointerTrigger>();
}

void AddDebugControls(Ref<Object> parent) {
    auto strip = Strip(parent, "debug", 6, {12, 0});
    // The tab bar is 88 high plus 10 of padding above and below, 108 in all, so 112 clears it by
    // 4.
    Place(strip).At(anchor::bottom, {0, 112}).Width(340);
    auto debug = strip->Add<DebugControls>();
    debug->debugRemoveMoney = DebugKey(strip, "-$");
    debug->debugRemoveMoney->onClick.Add(debug, [debug] { debug->OnDebugRemoveMoney(); });
    debug->debugAddMoney = DebugKey(strip, "+$");
    debug->debugAddMoney->onClick.Add(debug, [debug] { debug->OnDebugAddMoney(); });
    Icon(strip, "⏩", 26);
    debug->slider = SliderBar(strip, {0, 9});
    debug->exponent = 3;
    Place(debug->slider).Grow();
}

void AddDialogs(Ref<UI> ui, Ref<Object> parent) {
    AddDetailPanels(*ui, parent);
    AddStoreDialogs(*ui, parent);
    ui->marketingMenu = MarketingDialog(parent);
    ui->revenueBoostMenu = RevenueBoostDialog(parent);
    ui->boostsDialog = BoostsDialog(parent);
    ui->welcomeBack = WelcomeBackDialog(parent);
}

}  // namespace

Ref<UI> BuildDisplay(Ref<Business> business) {
    auto ui = Object::Create("UI")->Add<UI>();
    ui->business = business;
    ui->gameUI = Canvas::OnScreen("display", ui->GetObject(), theme::layer::display);
    auto controls = Place(Element::Create("controls", ui->gameUI)).Fill().GetObject();
    AddTopLine(ui, controls);
    AddDial(ui, controls);
    AddStoreCycler(ui, controls);
    AddTabs(ui, controls);
    // Decided at run time; without the flag the strip is not made, so nothing may rely on it.
    if (GetApplication().isDebugBuild) AddDebugControls(controls);
    AddDialogs(ui, Canvas::OnScreen("dialogs", ui->GetObject(), theme::layer::dialogs));
    return ui;
}

}  // namespace vestiq
