/*
 * Builds the item, till and manager panels and stores them in the UI. Dialog makes the frame,
 * AddPanel or SteppingPanel attaches the presentation class, and the helpers create widgets and
 * put their refs in that class's fields. The till and manager panels share AddLevelHead and
 * AddLevelControls through LevelPanel, while the item panel has a research section of its own.
 * Texts that depend on the state of the store start empty.
 */
#include "content/hud/detail_panels.h"

#include "content/hud/offer_dialogs.h"
#include "content/hud/panel_frame.h"
#include "content/ui/controls.h"
#include "presentation/details/item_details_ui.h"
#include "presentation/details/manager_details_ui.h"
#include "presentation/details/till_details_ui.h"
#include "presentation/hud/ui.h"

namespace vestiq {

namespace {

constexpr float kTileSize = 98;

// A picture, and beside it a column for what is said of it.
std::pair<Ref<Image>, Ref<Object>> Portrait(Ref<Object> body, const std::string& emoji) {
    auto row = Row(body, 14);
    auto icon = IconTile(row, emoji, kTileSize);
    return {icon, Place(Column(row, 4)).Grow().GetObject()};
}

// Drops the picture's ref because the emoji is fixed for the panel; ItemPanel keeps its own, since
// it starts with no picture.
void AddLevelHead(LevelPanel& panel, Ref<Object> body, const std::string& emoji) {
    auto facts = Portrait(body, emoji).second;
    panel.level = Label(facts, "", theme::Ink(29));
    panel.progress = Bar(facts);
}

void AddLevelControls(LevelPanel& panel, const DialogParts& dialog) {
    auto steps = Choices(dialog.body, {"x1", "x10", "x50", "Max"});
    // Assigns by position, so the captions above and the toggles here must keep the same order:
    // steps[1] is "x10" and becomes toggle10.
    std::tie(panel.toggle1, panel.toggle10, panel.toggle50, panel.toggleMax) =
        std::tie(steps[0], steps[1], steps[2], steps[3]);
    panel.upgrade = PushButton(dialog.body, "", theme::green, 78);
    Named(panel.upgrade->GetObject(), "upgrade");
    panel.bigUpgradeEffect = Confetti(dialog.card, 60, 1000);
    Place(panel.bigUpgradeEffect).At(anchor::top, {0, -140});
}

// The panel of one of a store's tills or items, with arrows by its title that step to the next or the one before.
template <class T>
Ref<T> SteppingPanel(const DialogParts& dialog, std::string name, float titleWidth) {
    auto panel = AddPanel<T>(dialog, std::move(name));
    // The arrows are attached to the dialog's existing title, which the caller then hands to the
    // panel to write in.
    auto arrows = Stepping(dialog.title, titleWidth);
    panel->previous = arrows.previous;
    panel->next = arrows.next;
    return panel;
}

Ref<TillDetailsUI> TillPanel(Ref<Object> parent) {
    auto dialog = Dialog(parent, "", theme::blue);
    // This panel is tied to the item-changing restriction and ItemPanel to the upgrading one; they
    // are not interchangeable.
    Restrict(dialog, Restriction::OnboardingChangeItem);
    auto panel = SteppingPanel<TillDetailsUI>(dialog, "TillDetails", 120);
    panel->tillIndex = dialog.title;
    AddLevelHead(*panel, dialog.body, "🧾");

    auto figures = Card(dialog.body);
    auto order = Row(figures, 8);
    panel->price = Label(order, "", theme::Ink(21));
    // Takes up the spare width, which pushes the increase to the right edge.
    Place(panel->price).Grow();
    panel->upgradeIncrease = Label(order, "", theme::Ink(21, anchor::right, theme::gain));
    panel->rate = Label(figures, "", theme::Soft(21));
    panel->bestSetup = Color::Hex(0x8452E0);

    panel->dropdown = DropdownBox(dialog.body);
    // Comes last because the body lays its children out in the order they are made, so the steps
    // and the upgrade button end up at the bottom.
    AddLevelControls(*panel, dialog);
    return panel;
}

// Returns the text alone: the emoji beside it stays as set here, and the panel that keeps the ref
// fills in the value.
Ref<Text> Figure(Ref<Object> card, const std::string& emoji, const TextStyle& style) {
    auto row = Row(card, 10);
    Icon(row, emoji, 30);
    auto text = Label(row, "", style);
    Place(text).Grow();
    return text;
}

Ref<ManagerDetailsUI> ManagerPanel(Ref<Object> parent) {
    auto dialog = Dialog(parent, "Manager", theme::teal);
    Restrict(dialog);
    auto panel = AddPanel<ManagerDetailsUI>(dialog, "ManagerDetails");
    AddLevelHead(*panel, dialog.body, "🧑‍💼");

    auto figures = Card(dialog.body, theme::ink, 8);
    TextStyle style = theme::Ink(20, anchor::left, theme::card);
    panel->capacity = Figure(figures, "💰", style);
    panel->travelTime = Figure(figures, "👟", style);
    panel->tillProcessingTime = Figure(figures, "🧾", style);
    panel->totallingTime = Figure(figures, "🧮", style);

    panel->boostButton = PushButton(dialog.body, "", theme::purple, 60);
    LeadingIcon(panel->boostButton, "🎬");
    Named(panel->boostButton->GetObject(), "boost");
    AddLevelControls(*panel, dialog);
    // Hangs from the root, outside the body's column, as a dialog apart from this one's content.
    panel->boostMenu = ManagerBoostDialog(dialog.root);
    return panel;
}

void AddResearch(ItemDetailsUI& panel, Ref<Object> body) {
    auto research = Card(body, theme::inset, 10);
    panel.upgradeTime = Figure(research, "🔬", theme::Ink(21));
    panel.slider = SlantedBar(research, theme::blue, 24);

    auto buttons = Row(body);
    panel.upgrade = PushButton(buttons, "", theme::green, 78);
    Place(Named(panel.upgrade->GetObject(), "upgrade")).Grow(2.6f);
    panel.adIcon = LeadingIcon(panel.upgrade, "🎬");
    panel.gemButton = PushButton(buttons, "", theme::purple, 78);
    Place(Named(panel.gemButton->GetObject(), "gems")).Grow();
    LeadingIcon(panel.gemButton, "💎");
    // The cost is the button's own label, so writing to gemCost changes what the button says.
    panel.gemCost = panel.gemButton->Label();
}

Ref<ItemDetailsUI> ItemPanel(Ref<Object> parent) {
    auto dialog = Dialog(parent, "", theme::blue);
    Restrict(dialog, Restriction::OnboardingUpgradeItem);
    auto panel = SteppingPanel<ItemDetailsUI>(dialog, "ItemDetails", 240);
    panel->title = dialog.title;

    auto [icon, facts] = Portrait(dialog.body, "");
    panel->itemIcon = icon;
    panel->itemName = Label(facts, "", theme::Soft(20));
    panel->level = Label(facts, "", theme::Ink(29));

    auto figures = Card(dialog.body, theme::inset, 8);
    panel->price = Figure(figures, "🏷️", theme::Ink(21));
    panel->time = Figure(figures, "⏱️", theme::Ink(21));
    AddResearch(*panel, dialog.body);
    return panel;
}

}  // namespace

void AddDetailPanels(UI& ui, Ref<Object> parent) {
    ui.itemDetails = ItemPanel(parent);
    ui.tillDetails = TillPanel(parent);
    ui.managerDetails = ManagerPanel(parent);
}

}  // namespace vestiq
