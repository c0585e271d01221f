/*
 * Builds the map screen once, hidden, and hands its parts to MapUI, which drives them from then
 * on. The root object carries MapUI and the globe, and a canvas below it holds the controls and
 * the dialogs. Most helpers take the parent to build under and either fill in fields of MapUI or
 * return what the next helper needs. Labels and icons that depend on a store or location are left
 * empty here.
 */
#include "content/map/map_screen.h"

#include "content/map/globe.h"
#include "content/ui/controls.h"
#include "content/ui/counters.h"
#include "content/ui/dialog.h"
#include "content/ui/sprites.h"
#include "content/ui/widgets.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/currency_text.h"
#include "presentation/map/store_unlock_ui.h"
#include "presentation/map/stores_menu.h"
#include "simulation/ports/port.h"
#include "simulation/ports/shop.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

// Makes one line of a store list. It starts inactive because its icon, name and price are still
// blank, and StoreButton is given references to each part that changes.
Ref<Object> StoreEntry(Ref<Object> parent) {
    auto row = Row(parent, 14, {16, 0});
    row->SetActive(false);
    Place(row).Height(82);
    auto entry = row->Add<StoreButton>();
    entry->button = AsButton(row, theme::white);
    entry->storeIcon = Icon(row, "", 52);
    entry->storeName = Label(row, "", theme::Ink(24));
    Place(entry->storeName).Grow();
    entry->priceGroup = Pill(row, theme::green, 42);
    entry->price = Label(entry->priceGroup, "", theme::Bright(21));
    entry->padlock = Icon(row, "🔒", 34)->GetObject();
    return row;
}

// Puts a single entry in the list, however many stores there are, and returns the container so
// that calls can be nested. The card and the All Stores dialog both use it, so a change to
// StoreEntry shows in both.
Ref<Object> Entries(Ref<Object> container) {
    Instantiate(StoreEntry, container);
    return container;
}

void AddTopBar(Ref<Object> controls, Ref<MapUI> map) {
    auto counters = TopBar(controls);
    map->money = counters.money.amount;
    map->moneyIcon = counters.money.icon;
    map->gems = counters.gems.amount->GetObject()->Add<CurrencyText>();
    map->shopButtons = {counters.money.more->GetObject(), counters.gems.more->GetObject()};
    counters.gems.more->onClick.Add(map, [] { Port<IShopUI>().Open("gems", nullptr); });
    // The location is read at the click and not when the bar is built, because the arrows can
    // change it in between. Store 0 of that location stands for it in the shop.
    counters.money.more->onClick.Add(
        map, [map] { Port<IShopUI>().Open("money", Singleton::Get<Business>()->GetStore(map->Location(), 0)); });
    auto close = SymbolButton(counters.row, "close", sprites::Cross(), theme::white, 50, theme::ink);
    close->onClick.Add(map, [] { Singleton::Get<Business>()->CloseMap(); });
    map->close = close->GetObject();
}

Ref<Object> LocationCard(Ref<Object> controls, Ref<MapUI> map, Ref<Object> allStores) {
    auto card = Named(Column(controls, 0), "card");
    Place(card).At(anchor::bottom, {0, 20}).Width(504);
    card->Add<PointerTrigger>();
    auto header = Row(card, 0);
    Place(header).Height(66);
    // The header rounds its upper corners and the list below its lower ones, by the same radius,
    // so that the two read as one panel. Change both together.
    header->Add<Image>(sprites::RoundedAbove(theme::dialogRadius), theme::teal);
    map->title = Label(header, "", theme::Bright(29));
    auto arrows = Stepping(map->title, 384);
    arrows.previous->onClick.Add(map, [map] { map->Left(); });
    arrows.next->onClick.Add(map, [map] { map->Right(); });

    map->container = Entries(Named(Column(card, 10, 16), "stores"));
    map->container->Add<Image>(sprites::RoundedBelow(theme::dialogRadius), theme::card);

    auto all = PushButton(card, "All stores", theme::blue, 48);
    Place(all).At(anchor::topRight, {0, 60});
    all->onClick.Add(map, [allStores] { allStores->SetActive(true); });
    return card;
}

Ref<Object> AllStores(Ref<Object> canvas) {
    auto dialog = Dialog(canvas, "All Stores", theme::teal);
    HideOnDismiss(dialog);
    dialog.root->Add<StoresMenu>()->container = Entries(Scrolling(dialog.body, 740).rows);
    return dialog.root;
}

// Adds hiding the dialog to whatever else the button does, and returns the button so that the
// caller can keep it in a field.
Ref<Button> Dismissing(Ref<Button> button, Ref<Object> dialog) {
    Place(button).Grow();
    button->onClick.Add(dialog, [dialog] { dialog->SetActive(false); });
    return button;
}

void AddHint(Ref<Object> canvas, Ref<MapUI> map) {
    auto dialog = Dialog(canvas, "Not Yet", theme::yellow, 440);
    HideOnDismiss(dialog);
    Icon(dialog.body, "🔒", 84);
    map->unlockHint = dialog.root;
    map->unlockHintText = Label(dialog.body, "", theme::Prose());
    Dismissing(PushButton(Row(dialog.body), "OK", theme::blue, 64), dialog.root);
}

Ref<StoreUnlockUI> UnlockDialog(Ref<Object> canvas) {
    auto dialog = Dialog(canvas, "New Store", theme::green, 460);
    HideOnDismiss(dialog);
    auto unlock = dialog.root->Add<StoreUnlockUI>();
    unlock->title = dialog.title;
    unlock->icon = Prize(dialog.body, "", 108, theme::yellow);
    unlock->storeName = Label(dialog.body, "", theme::Ink(30, anchor::centre));
    unlock->main = Label(dialog.body, "", theme::Prose());
    auto buttons = Row(dialog.body);
    unlock->ok = Dismissing(PushButton(buttons, "OK", theme::blue, 66), dialog.root);
    unlock->cancel = Dismissing(PushButton(buttons, "Cancel", theme::grey, 66), dialog.root);
    // Unlike OK and Cancel, these two are not passed through Dismissing, so a click on them does
    // not hide the dialog from here.
    unlock->visit = PushButton(buttons, "Visit", theme::green, 66);
    unlock->unlock = PushButton(buttons, "Unlock", theme::green, 66);
    for (const auto& button : {unlock->visit, unlock->unlock}) Place(button).Grow();
    Confetti(dialog.root, 60, 900);
    return unlock;
}

}  // namespace

MapScreen BuildMapScreen() {
    auto root = Object::Create("Map");
    root->SetActive(false);
    auto map = root->Add<MapUI>();
    auto restriction = root->Add<Restriction>();
    restriction->flags = Restriction::FullScreenUI;
    restriction->restrictions = Restriction::OnboardingModal | Restriction::FullScreenUI;
    restriction->permissions = Restriction::OnboardingNewStoreIntro;
    // Sets the camera and the locations of MapUI. The globe hangs under the root, so it is hidden
    // and shown with the screen.
    AddGlobe(map);

    auto canvas = Canvas::OnScreen("screen", root, theme::layer::map);
    auto controls = Element::Create("controls", canvas);
    Place(controls).Fill();
    AddTopBar(controls, map);
    // AllStores runs first, as an argument, because the card's button needs the dialog to open.
    // The dialogs hang under the canvas and not under the controls, so hiding the controls leaves
    // them alone.
    auto card = LocationCard(controls, map, AllStores(canvas));
    AddHint(canvas, map);
    map->unlockUI = UnlockDialog(canvas);
    // Controls and card have the same type, so swapping them would still compile.
    return {map, controls, card};
}

}  // namespace vestiq
