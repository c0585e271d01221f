/*
 * Builds the boosts dialog and wires its widgets into a BoostInventory. Running and owned boosts
 * share the frame from BoostRow and the face from AddFace, and differ in what follows: a time
 * left, or a duration and a Use button. Labels that depend on a boost start empty, and the row and
 * panel components keep the refs through which they can be filled later.
 */
#include "content/hud/boosts_dialog.h"

#include "content/hud/panel_frame.h"
#include "content/ui/controls.h"
#include "engine/scene/templates.h"

namespace vestiq {

namespace {

Ref<Object> BoostRow(Ref<Object> parent) {
    auto row = Lipped(Named(Row(parent, theme::gap, {10, 0}), "boost"), theme::white, theme::cardRadius, 4);
    Place(row).Height(86);
    return row;
}

// Returns the line that holds the strength, for more to follow it.
Ref<Object> AddFace(BoostView& face, Ref<Object> row) {
    face.icon = IconTile(row, "", 62);
    auto facts = Place(Column(row, 0)).Grow().GetObject();
    auto line = Row(facts, 10);
    line->Get<Stack>()->align = anchor::left;
    face.multiplier = Label(line, "", theme::Ink(25));
    face.description = Label(facts, "", theme::Prose(15, anchor::left, theme::softInk));
    return line;
}

Ref<Object> RunningRow(Ref<Object> parent) {
    auto object = BoostRow(parent);
    auto row = object->Add<ActiveBoostButton>();
    AddFace(row->view, object);
    row->timeLeft = Label(Pill(object, theme::purple, 38), "", theme::Bright(17));
    return object;
}

Ref<Object> OwnedRow(Ref<Object> parent) {
    auto object = BoostRow(parent);
    auto row = object->Add<InactiveBoostButton>();
    // AddFace runs first, as an argument, and returns the line of the multiplier, so the duration
    // lands beside it.
    row->view.duration = Label(AddFace(row->view, object), "", theme::Ink(19, anchor::left, theme::purple));
    row->use = PushButton(object, "Use", theme::green, 54);
    Place(row->use).Width(92);
    return object;
}

Ref<Object> Notice(Ref<Object> parent, std::string_view text) {
    auto card = Card(parent, theme::inset, 0, 22);
    Label(card, text, theme::Prose(19, anchor::centre, theme::softInk));
    return card;
}

Ref<InactiveBoostContent> Confirmation(Ref<Object> parent) {
    auto dialog = Dialog(parent, "Use Boost", theme::purple, 420);
    auto popup = AddPanel<InactiveBoostContent>(dialog, "UseBoost");
    popup->view.icon = Emblem(dialog.body, "", theme::purple);
    auto line = Row(dialog.body, 14);
    popup->view.multiplier = Label(line, "", theme::Ink(40));
    popup->view.duration = Label(Pill(line, theme::purple, 40), "", theme::Bright(20));
    popup->view.description = Label(dialog.body, "", theme::Prose());
    popup->use = PushButton(dialog.body, "Use Now");
    return popup;
}

}  // namespace

Ref<BoostInventory> BoostsDialog(Ref<Object> parent) {
    auto dialog = Dialog(parent, "Boosts", theme::purple);
    Restrict(dialog);
    auto inventory = AddPanel<BoostInventory>(dialog, "Boosts");
    auto list = Scrolling(dialog.body, 540, 0).rows;

    Place(Label(list, "Running", theme::Ink(22, anchor::topLeft))).Height(38);
    inventory->activeContainer = Column(list, 8);
    // The row starts inactive, so that no blank boost shows before there is one to fill in.
    Instantiate(RunningRow, inventory->activeContainer)->SetActive(false);
    inventory->none = Notice(list, "No boost is running.");

    inventory->inactiveContainer = Column(list, 8, {0, 0, 0, 16});
    // The heading sits inside inactiveContainer, ahead of the row, whereas the running list keeps
    // its title and notice outside activeContainer. Code that walks or clears these children has
    // to allow for that first one.
    auto heading = Column(inventory->inactiveContainer, 8);
    Label(heading, "Ready to use", theme::Ink(22));
    inventory->noneOwned = Notice(heading, "Boosts from the shop wait here.");
    Instantiate(OwnedRow, inventory->inactiveContainer)->SetActive(false);

    auto shop = PushButton(dialog.body, "Get Boosts", theme::blue, 66);
    LeadingIcon(shop, "🛍️");
    shop->onClick.Add(inventory, [inventory] { inventory->OpenShop(); });
    // Parented to the root and not the body, so it stands apart from the scrolling list.
    inventory->content = Confirmation(dialog.root);
    return inventory;
}

}  // namespace vestiq
