/*
 * Makes the signs that float in a store and connects them to the components that run them. Each
 * starts as a world canvas with a common scale, and those that can be tapped get a coloured button
 * on top. The overlays of stalls, tills and managers share one template for their level button,
 * then add what is their own. Labels for changing values start empty, and the components receive
 * references to them.
 */
#include "content/store/signs.h"

#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "presentation/figures/customer_hud.h"
#include "presentation/hud/currency_text.h"
#include "presentation/overlays/staff_huds.h"

namespace vestiq::signs {
namespace {

constexpr float kButtonHeight = 36;
constexpr float kTextSize = 16;

// At the camera's usual height a sign is as large as the display's own; it shrinks only as the player zooms out.
Ref<Object> Sign(std::string name, Ref<Object> parent, Vec3 position, int sortOrder = 0) {
    auto object = Canvas::InWorld(std::move(name), parent, position);
    auto canvas = object->Get<Canvas>();
    canvas->sortOrder = sortOrder;
    // At this scale a button 36 points high measures 1.08 units in the store.
    canvas->unitsPerPoint = 0.03f;
    canvas->leastZoom = 0.875f;
    canvas->mostZoom = 1;
    object->Add<Stack>(Stack::Direction::Row, 6);
    return object;
}

Ref<PointerTrigger> SignButton(Ref<Object> sign, std::string name, Color color) {
    auto row = Named(Row(sign, 4, {10, 0}), std::move(name));
    Place(row).Height(kButtonHeight).AtLeast(64, 0);
    auto trigger = Pressable(row, color, 13, 4)->Add<PointerTrigger>();
    // The button is drawn lower than a comfortable touch target, so half of the difference is
    // added above and below. The visible size stays the same.
    trigger->tapMargin = {2, (theme::touchSize - kButtonHeight) / 2};
    return trigger;
}

// Needs the overlay's trigger to be set, as the badge hangs on its object. The badge straddles the
// button's top right corner, and its corner radius of half its height gives it round ends.
void AddArrows(OverlayUI& overlay, int count) {
    constexpr float kSize = 24;
    auto badge = Backed(Named(Row(overlay.trigger->GetObject(), -2, {6, 0}), "arrows"), theme::green, kSize / 2);
    Place(badge).Height(kSize).At(anchor::topRight, {-6, 3}).Pivot(anchor::centre);
    Place(Symbol(badge, sprites::Outline(kSize / 2, 2), 0)).Fill();
    for (int i = 0; i < count; ++i)
        overlay.upgradeIcons.push_back(Symbol(badge, sprites::TriangleUp(), 12)->GetObject());
    overlay.upgradeIconsGroup = badge;
}

// Any Overlay used here must have the trigger, padlock, level, colour and upgrade icon fields that
// are filled below. The number of arrows is one for an item and two for a till or a manager.
template <class Overlay>
Ref<Overlay> LevelButton(Ref<Object> parent, Vec3 position, int arrows) {
    auto sign = Sign("overlay", parent, position);
    auto overlay = sign->Add<Overlay>();
    overlay->trigger = SignButton(sign, "details", theme::blue);
    Ref<Object> button = overlay->trigger->GetObject();
    overlay->padlock = Icon(button, "🔒", 18)->GetObject();
    overlay->level = Label(button, "", theme::Bright(kTextSize));
    overlay->buttonModels = {button->Get<Image>()};
    overlay->interactable = theme::blue;
    overlay->notInteractable = Color::Hex(0x7F86B8);
    overlay->affordable = theme::green;
    AddArrows(*overlay, arrows);
    return overlay;
}

Ref<CurrencyText> MoneyLabel(Ref<Object> parent, float size) {
    return Label(parent, "", theme::Ink(size, anchor::centre, theme::gain))->GetObject()->Add<CurrencyText>();
}

// The width goes on the groove around the bar, not on the bar that is returned to show the
// progress.
Ref<FillGraphic> Gauge(Ref<Object> parent, Color color) {
    auto bar = Bar(parent, color, 8, theme::night.WithAlpha(0.16f));
    Place(Groove(bar)).Width(38);
    return bar;
}

}  // namespace

Ref<ItemOverlayUI> ItemOverlay(Ref<Object> parent, Vec3 position, const std::string& emoji) {
    auto overlay = LevelButton<ItemOverlayUI>(parent, position, 1);
    // The shared button already holds its padlock and level, so the emoji is moved to the front of
    // the row.
    Icon(overlay->trigger->GetObject(), emoji, 20)->GetObject()->SetSiblingIndex(0);
    return overlay;
}

Ref<TillOverlayUI> TillOverlay(Ref<Object> parent, Vec3 position) {
    auto overlay = LevelButton<TillOverlayUI>(parent, position, 2);
    // Replaces the spacing of 6 from Sign, as this sign alone holds two buttons side by side.
    overlay->Get<Stack>()->spacing = 12;
    overlay->collect = SignButton(overlay->GetObject(), "collect", Color::Hex(0xE6FBE6));
    Ref<Object> button = overlay->collect->GetObject();
    // Wide enough for the longest sum, so that it stays still under a tapping finger.
    Place(button).Width(126);
    overlay->collectImage = button->Get<Image>();
    auto note = Icon(button, "💵", 20);
    overlay->money = MoneyLabel(button, kTextSize);
    overlay->money->icon = note;
    return overlay;
}

Ref<ManagerOverlayUI> ManagerOverlay(Ref<Object> parent, Vec3 position) {
    return LevelButton<ManagerOverlayUI>(parent, position, 2);
}

// The stand's button and its interactable colour must be filled in before this call, because the
// sign is hung on the one and painted with the other.
void StandSign(StoreAppearance::Stand& stand, Vec3 position) {
    stand.trigger = SignButton(Sign("sign", stand.button, position), "open", stand.interactable);
    // Overrides only the top margin that SignButton set. 64 points come to 1.92 units, enough to
    // reach up over the pedestal.
    stand.trigger->tapMargin.high.y = 64;
    stand.sign = stand.trigger->Get<Image>();
    stand.text = Label(stand.trigger->GetObject(), "", theme::Bright(15));
}

void StoreName(Ref<Object> parent, Vec3 position, const StoreDataObject& store, Color color) {
    auto sign = Sign("name", parent, position, -1);
    // Lifts the limit of 1 that Sign sets, so the name may be drawn larger than the buttons.
    sign->Get<Canvas>()->mostZoom = 1.8f;
    auto board = Lipped(Row(sign, 6, {14, 3}), theme::card, 12, 4);
    Icon(board, store.icon, 24);
    Label(board, store.storeName, theme::Ink(20, anchor::centre, color.Shaded(0.75f)));
}

void CashierBubble(Ref<Object> cashier) {
    auto sign = Sign("progress", cashier, {0.15f, 0, -0.72f}, -1);
    sign->Add<CashierHud>()->progress = Gauge(sign, theme::green);
}

void ManagerBubble(Ref<Object> manager) {
    auto sign = Sign("takings", manager, {0, 2.1f, 0}, -1);
    Place(sign).Pivot({0.55f, 0});
    auto bubble = Backed(Column(sign, 0, {7, 4, 7, 0}), theme::white, 10);
    auto hud = sign->Add<ManagerHud>();
    hud->money = MoneyLabel(bubble, 14);
    hud->slider = Bar(bubble, theme::yellow, 6);
    Place(bubble).AtLeast(48, 0);
}

// Adds the hud to the figure itself and the bubble to a canvas above its head. The hud holds the
// images for each state, so one icon serves them all.
void CustomerBubble(Ref<Object> figure) {
    auto hud = figure->Add<CustomerHud>();
    hud->waiting = EmojiSprite("⏳");
    hud->thief = EmojiSprite("🚨");
    hud->bronzeVIP = EmojiSprite("🥉");
    hud->silverVIP = EmojiSprite("🥈");
    hud->goldVIP = EmojiSprite("🥇");
    hud->canvas = Sign("bubble", figure, {0, 2.4f, 0}, -1);
    Place(hud->canvas).Pivot(anchor::bottom);
    auto bubble = Lipped(Named(Row(hud->canvas, 0, 4), "badge"), theme::white, 11, 3);
    bubble->Add<PopIn>(0.3f);
    hud->button = bubble->Add<Button>();
    hud->button->tapMargin = 8;
    hud->image = Icon(bubble, "", 24);
    // The white cross is a child of the red disc, so the hud can show or hide both through this
    // one object.
    hud->cross = Symbol(bubble, sprites::Disc(16), 16, theme::red)->GetObject();
    Place(hud->cross).At(anchor::topRight, {5, 5});
    Symbol(hud->cross, sprites::Cross(), 10);
    // Hidden once everything in it is built, so a new customer starts without a bubble.
    hud->canvas->SetActive(false);
}

// Has the shape of a template, and customer figures use it as one: each call makes a fresh text at
// the parent's origin.
Ref<Object> FloatingText(Ref<Object> parent) {
    auto sign = Sign("floating text", parent, {}, 1);
    Label(sign, "", theme::Outlined(26, theme::white, theme::gain.Shaded(0.8f)));
    return sign;
}

}  // namespace vestiq::signs
