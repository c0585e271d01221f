/*
 * Builds four dialogs and stores their components in the UI object. Each builder takes the same
 * path: it makes the frame, restricts it, adds the panel component to the root, then fills the
 * body and hands the widgets to the component. The lists of upgrades and trends each start with
 * one row that is switched off. Labels made with empty text are kept in the components, so that
 * they can be filled in later.
 */
#include "content/hud/store_dialogs.h"

#include "content/hud/offer_dialogs.h"
#include "content/hud/panel_frame.h"
#include "content/ui/controls.h"
#include "engine/scene/templates.h"
#include "presentation/dialogs/prestige_menu.h"
#include "presentation/dialogs/settings_ui.h"
#include "presentation/dialogs/trends_menu.h"
#include "presentation/dialogs/upgrades_menu.h"
#include "presentation/hud/ui.h"
#include "presentation/loading/pause.h"

namespace vestiq {

namespace {

// In decibels; the lower end cannot be heard.
const Vec2 kVolumeRange{-50, 0};

// Returns the label of the large figure and not the card, so a caller that needs the card takes
// the label's parent. The fixed width keeps the two cards equal however long their figures are.
Ref<Text> Multiplier(Ref<Object> parent, std::string_view caption, Color ground, const TextStyle& small,
                     const TextStyle& large) {
    auto card = Card(parent, ground, 0, 12);
    Place(card).Width(170);
    Label(card, caption, small);
    return Label(card, "", large);
}

Ref<PrestigeMenu> PrestigeDialog(Ref<Object> parent) {
    auto dialog = Dialog(parent, "", theme::yellow);
    // The permission lets this dialog open during the modal tutorial step that needs it; without
    // it, OnboardingModal would keep it shut. Upgrades and trends do the same with their own
    // permissions.
    Restrict(dialog, Restriction::OnboardingPrestige);
    auto menu = AddPanel<PrestigeMenu>(dialog, "Prestige");
    menu->title = dialog.title;
    menu->storeIcon = Emblem(dialog.body, "");
    menu->text = Label(dialog.body, "", theme::Prose());

    auto change = Row(dialog.body, 16);
    menu->multiplierFrom =
        Multiplier(change, "Now", theme::inset, theme::Soft(17, anchor::centre), theme::Ink(38, anchor::centre));
    menu->arrow = Symbol(change, sprites::TriangleRight(), 30, theme::ink);
    menu->multiplierTo =
        Multiplier(change, "After", theme::yellow, theme::Ink(17, anchor::centre), theme::Ink(38, anchor::centre));
    // The parent of the label is the "After" card. Index 0 puts the twinkle before the caption and
    // the figure, so that it lies behind them.
    Twinkle(menu->multiplierTo->GetObject()->Parent(), theme::white)->GetObject()->SetSiblingIndex(0);

    menu->keepText = Label(dialog.body, "You keep your gems, your boosts and your other stores.",
                           theme::Prose(16, anchor::centre, theme::softInk));
    menu->button = PushButton(dialog.body, "", theme::green, 92);
    Named(menu->button->GetObject(), "prestige");
    return menu;
}

// The row is two objects deep: the outer one holds the component and the height of 84, and the
// visible face inside starts switched off. The two are switched separately, so a row can keep its
// place in the list while it shows nothing.
Ref<Object> UpgradeRow(Ref<Object> parent) {
    auto object = Element::Create("upgrade", parent);
    Place(object).Height(84);
    auto row = object->Add<UpgradeMenuItem>();
    auto face = Lipped(Row(object, 10, {10, 0}), theme::white, theme::cardRadius, 4);
    Place(face).Fill();
    face->SetActive(false);

    row->icon = IconTile(face, "", 60);
    TextStyle style = theme::Ink(20);
    // The icon takes 60 and the button 146, so at most 302 of the dialog's 508 are left for the
    // title, and long ones need a second line.
    style.wraps = true;
    row->title = Label(face, "", style);
    Place(row->title).Grow();
    row->button = PushButton(face, "", theme::green, 54);
    Place(Named(row->button->GetObject(), "buy")).Width(146);
    // The price is the button's own label, so writing it changes the button's text.
    row->price = row->button->Label();
    row->currency = LeadingIcon(row->button, "");
    return object;
}

Ref<UpgradesMenu> UpgradesDialog(Ref<Object> parent) {
    auto dialog = Dialog(parent, "", theme::green, 508);
    Restrict(dialog, Restriction::OnboardingUpgrades);
    auto menu = AddPanel<UpgradesMenu>(dialog, "Upgrades");
    auto list = Scrolling(dialog.body, 610);
    // The inactive row stays a child of list.rows, so code that counts or clears the rows has to
    // allow for it.
    Instantiate(UpgradeRow, list.rows)->SetActive(false);
    menu->title = dialog.title;
    menu->scrollRect = list.view;
    menu->list = list.rows;
    // A column of its own, so that the emblem and the text can be shown or hidden together.
    menu->none = Column(dialog.body);
    Emblem(menu->none, "🏆");
    Label(menu->none, "This store has every upgrade.", theme::Prose());

    using enum UpgradeType;
    // Only the first pair spells out its type; the braced ones after it are converted to that
    // type. An upgrade type without a pair here gets no sprite from this loop.
    for (auto [type, emoji] : {std::pair<UpgradeType, const char*>{CustomerRate, "📣"},
                               {ManagerCapacity, "💼"},
                               {OrderSize, "🧺"},
                               {AllItemsLevelCap, "🔬"},
                               {TillUpgradePrice, "🧾"},
                               {ManagerUpgradePrice, "👔"},
                               {ThiefReward, "🚨"},
                               {BronzeVIPReward, "🥉"},
                               {SilverVIPReward, "🥈"},
                               {GoldVIPReward, "🥇"}}) {
        menu->icons[type] = EmojiSprite(emoji);
    }
    return menu;
}

Ref<Object> TrendRow(Ref<Object> parent) {
    auto object = Backed(Named(Row(parent, theme::gap, {14, 0}), "trend"), theme::white, 14);
    Place(object).Height(52);
    auto row = object->Add<TrendItemUI>();
    row->itemImage = Icon(object, "", 38);
    row->itemName = Label(object, "", theme::Ink(23));
    // The name takes the spare width, which lines up the values and locks at the right.
    Place(row->itemName).Grow();
    row->value = Label(object, "", theme::Ink(24));
    row->lockImage = Icon(object, "🔒", 30);
    row->neutral = theme::softInk;
    row->positive = theme::gain;
    row->negative = theme::loss;
    return object;
}

Ref<TrendsMenu> TrendsDialog(Ref<Object> parent) {
    auto dialog = Dialog(parent, "", theme::teal);
    Restrict(dialog, Restriction::OnboardingTrends);
    auto menu = AddPanel<TrendsMenu>(dialog, "Trends");
    menu->title = dialog.title;
    auto heading = Row(dialog.body, theme::gap, {6, 0});
    Place(Label(heading, "Customer demand", theme::Ink(20))).Grow();
    menu->refresh = Label(heading, "", theme::Soft(18));
    menu->container = Scrolling(dialog.body, 480, 6).rows;
    Instantiate(TrendRow, menu->container)->SetActive(false);
    menu->accountant = PushButton(dialog.body, "Accountant", theme::purple, 66);
    LeadingIcon(menu->accountant, "🧮");
    // It hangs under the root of the trends, so hiding them hides it too.
    menu->accountantMenu = AccountantDialog(dialog.root);
    return menu;
}

// Takes the UI itself, unlike the other builders, because it has two things to hand over: the menu
// and the label of the time in business.
void AddSettings(UI& ui, Ref<Object> parent) {
    auto dialog = Dialog(parent, "Settings", theme::blue);
    Restrict(dialog);
    // On the root, so it is switched on and off together with the dialog.
    dialog.root->Add<Pause>()->delay = 0.1f;
    ui.settingsMenu = AddPanel<SettingsUI>(dialog, "Settings");
    // The top of the range, 0 decibels, leaves a sound at its own level, so neither slider can
    // amplify.
    ui.settingsMenu->music = SliderRow(dialog.body, "🎵", "Music", kVolumeRange);
    ui.settingsMenu->effects = SliderRow(dialog.body, "🔔", "Effects", kVolumeRange);
    auto footer = Row(dialog.body, 8);
    Label(footer, "In business for", theme::Soft(18));
    ui.lifeTime = Label(footer, "", theme::Ink(18));
}

}  // namespace

void AddStoreDialogs(UI& ui, Ref<Object> parent) {
    ui.prestigeMenu = PrestigeDialog(parent);
    ui.upgrades = UpgradesDialog(parent);
    ui.trends = TrendsDialog(parent);
    AddSettings(ui, parent);
}

}  // namespace vestiq
