/*
 * Builds the shop's entries, one function for each kind of item, and the popups that two of them
 * open. Each function lays out its widgets with empty texts and hands them to the entry's
 * component, which fills them in from the item. Small helpers keep badges, buy buttons, tiles and
 * flying icons alike across the entries. The cash and boost entries store their popup as a
 * function, so it isn't built along with the entry.
 */
#include "content/shop/entries.h"

#include "content/ui/dialog.h"
#include "content/ui/widgets.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/stack.h"
#include "tutorial_shop/shop/entries/boost_button.h"
#include "tutorial_shop/shop/entries/boost_content.h"
#include "tutorial_shop/shop/entries/free_gems_button.h"
#include "tutorial_shop/shop/entries/gem_button.h"
#include "tutorial_shop/shop/entries/instant_cash_button.h"
#include "tutorial_shop/shop/entries/instant_cash_content.h"
#include "tutorial_shop/shop/entries/starter_pack_button.h"

namespace vestiq {
namespace {

constexpr Color kGemTint = Color::Hex(0xDDEEFF);
constexpr Color kCashTint = Color::Hex(0xDDF4DC);
constexpr Color kBoostTint = Color::Hex(0xECE2FF);
constexpr Color kGiftTint = Color::Hex(0xFFEBC2);

// The text starts empty. Callers add the badge after the entry's other contents and pin it to a
// corner or edge, with an offset from there.
Ref<Object> Badge(Ref<Object> entry, Vec2 corner, Vec2 offset) {
    auto badge = Named(Pill(entry, theme::red, 26), "badge");
    Place(badge).At(corner, offset);
    Label(badge, "", theme::Bright(14));
    return badge;
}

// The hidden icon whose copies fly to a counter.
Ref<Object> Spawn(Ref<Object> over, const std::string& emoji) {
    // The emoji is captured by copy, so the function doesn't depend on the caller's string. The
    // icon is centred on the object it is spawned over, which makes that object the starting point
    // of the flight.
    auto flying = [emoji](Ref<Object> parent) {
        auto icon = Icon(parent, emoji, 44)->GetObject();
        Place(icon).At(anchor::centre);
        icon->SetActive(false);
        return icon;
    };
    return Instantiate(flying, over);
}

// A price in gems has the gem in front of it.
Ref<Button> BuyButton(Ref<Object> parent, bool inGems, float height = 52) {
    auto button = PushButton(parent, "", inGems ? theme::blue : theme::green, height);
    // The name tells the two kinds of button apart where an entry has both, as BoostEntry does.
    // Code that looks buttons up by name relies on it.
    button->GetObject()->SetName(inGems ? "buy for gems" : "buy");
    if (inGems) LeadingIcon(button, "💎");
    Confetti(button->GetObject(), 16, 380);
    return button;
}

// One of three tiles side by side.
template <class Entry>
Ref<Entry> Tile(Ref<Object> parent, Color tint, const std::string& flying, bool inGems) {
    auto tile = Card(parent, tint, 4, {8, 8, 8, 16});
    auto entry = tile->Add<Entry>();
    entry->title = Label(tile, "", theme::Ink(18, anchor::centre));
    entry->icon = Prize(tile, "", 60);
    auto amount = Row(tile, 4);
    // A tile that costs gems shows a bare amount in the gain colour and has no description. A tile
    // that costs money puts the flying emoji beside the amount and adds a description, so the
    // description field is set only in that case.
    if (!inGems) Icon(amount, flying, 22);
    entry->amount = Label(amount, "", theme::Ink(22, anchor::centre, inGems ? theme::gain : theme::ink));
    if (!inGems) entry->description = Label(tile, "", theme::Soft(14, anchor::centre));
    entry->buy = BuyButton(tile, inGems);
    // The price is the button's own label, which BuyButton leaves empty. In gem tiles the gem is a
    // separate leading icon, so the price text need not contain it.
    entry->price = entry->buy->Label();
    entry->spawn = Spawn(entry->icon->GetObject(), flying);
    entry->badge = Badge(tile, anchor::top, {0, 11});
    return entry;
}

Ref<Text> Tag(Ref<Object> parent, Color color) { return Label(Pill(parent, color, 28), "", theme::Bright(16)); }

// Sets up what both popups share. The title "Offer" is only a start, as the label is handed to the
// popup, and so are the two controls that close it: the close button and the background. The
// caller fills the body.
template <class Popup>
std::pair<Ref<Popup>, DialogParts> Offer(Ref<Object> parent, Color color) {
    auto dialog = Dialog(parent, "Offer", color, 440);
    auto popup = dialog.root->Add<Popup>();
    popup->title = dialog.title;
    popup->close = {dialog.close, dialog.background};
    return {popup, dialog};
}

Ref<Object> InstantCashPopup(Ref<Object> parent) {
    auto [popup, dialog] = Offer<InstantCashContent>(parent, theme::green);
    popup->icon = Prize(dialog.body, "", 104, theme::yellow);
    popup->amount = Label(dialog.body, "", theme::Ink(38, anchor::centre, theme::gain));
    popup->description = Label(dialog.body, "", theme::Prose());
    popup->buy = BuyButton(dialog.body, true, theme::buttonHeight);
    // BuyButton has named it "buy for gems", but this popup has a single way to pay, so it takes
    // the plain name that BoostPopup's button has too.
    popup->buy->GetObject()->SetName("buy");
    popup->price = popup->buy->Label();
    return dialog.root;
}

Ref<Object> BoostPopup(Ref<Object> parent) {
    auto [popup, dialog] = Offer<BoostContent>(parent, theme::purple);
    popup->boost.icon = Prize(dialog.body, "", 104, theme::yellow);
    auto tags = Row(dialog.body, 8);
    popup->boost.multiplier = Tag(tags, theme::purple);
    popup->boost.duration = Tag(tags, theme::teal);
    popup->boost.description = Label(dialog.body, "", theme::Prose());
    // The cost has a card of its own because two buttons share the one price. That is why they are
    // plain push buttons with fixed words and not made by BuyButton.
    auto cost = Row(Card(dialog.body, theme::inset, 0, 8), 6);
    Icon(cost, "💎", 32);
    popup->price = Label(cost, "", theme::Ink(28));
    auto buttons = Columns(dialog.body, 2);
    popup->buy = PushButton(buttons, "Buy", theme::blue, 64);
    popup->buy->GetObject()->SetName("buy");
    popup->buyAndUse = PushButton(buttons, "Buy & Use", theme::green, 64);
    return dialog.root;
}

// One of the starter pack's three rewards.
Ref<Object> RewardTile(Ref<Object> row) {
    auto tile = Card(row, theme::white.WithAlpha(0.92f), 2, {6, 10});
    // Aligned to the top, so the icons of the three tiles stay level even when the text below them
    // differs in length.
    tile->Get<Stack>()->align = anchor::top;
    return tile;
}

}  // namespace

Ref<Object> StarterPackEntry(Ref<Object> parent) {
    auto card = Card(parent, theme::purple, 10, {14, 14});
    auto entry = card->Add<StarterPackButton>();
    auto heading = Row(card);
    entry->icon = Icon(heading, "", 52);
    auto words = Column(heading, 0);
    Place(words).Grow();
    entry->title = Label(words, "", theme::Bright(28, anchor::left));
    entry->description = Label(words, "", theme::Prose(17, anchor::left, theme::white));

    auto rewards = Columns(card, 3, 8);
    // The declarations run from left to right, so the tiles stand in the order gems, cash, boost.
    auto gems = RewardTile(rewards), cash = RewardTile(rewards), boost = RewardTile(rewards);
    // Gems and cash each get a flying icon of their own, centred on the icon in their tile. The
    // gem icon is fixed, so the entry keeps no reference to it, while the cash icon is kept.
    entry->spawn = Spawn(Icon(gems, "💎", 48)->GetObject(), "💎");
    entry->gems = Label(gems, "", theme::Ink(22, anchor::centre));
    Label(gems, "gems", theme::Soft(14, anchor::centre));
    entry->cashIcon = Icon(cash, "💵", 48);
    entry->moneySpawn = Spawn(entry->cashIcon->GetObject(), "💵");
    entry->cash = Label(cash, "", theme::Ink(22, anchor::centre, theme::gain));
    Label(cash, "instant cash", theme::Soft(14, anchor::centre));
    // The boost's icon starts empty, unlike the gem and cash icons, and is handed over through the
    // entry's boost fields.
    entry->boost.icon = Icon(boost, "", 48);
    entry->boost.duration = Label(boost, "", theme::Ink(22, anchor::centre));
    entry->boost.description = Label(boost, "", theme::Prose(14, anchor::centre, theme::softInk));

    entry->buy = BuyButton(card, false, 60);
    entry->price = entry->buy->Label();
    entry->badge = Badge(card, anchor::topRight, {-12, 10});
    Twinkle(entry->icon->GetObject());
    return card;
}

Ref<Object> FreeGiftEntry(Ref<Object> parent) {
    auto card = Card(parent, kGiftTint, 10, 14);
    auto entry = card->Add<FreeGemsButton>();
    auto row = Row(card);
    entry->icon = Prize(row, "", 64);
    entry->spawn = Spawn(entry->icon->GetObject(), "💎");
    auto words = Column(row, 3);
    Place(words).Grow();
    auto heading = Row(words, 4);
    entry->title = Label(heading, "", theme::Ink(24));
    Spacer(heading);
    Icon(heading, "💎", 26);
    entry->amount = Label(heading, "", theme::Ink(24));
    entry->description = Label(words, "", theme::Soft(16));
    entry->progress = SlantedBar(words, theme::yellow, 26);
    // The time is written inside the bar's groove and fills it, so the text stays centred over the
    // bar however far the bar has got.
    entry->time = Label(Groove(entry->progress), "", theme::Ink(16, anchor::centre));
    Place(entry->time).Fill();
    entry->buy = BuyButton(card, false, 58);
    // The entry keeps the icon's object and not just the button, so it can show or hide the film
    // sign on its own.
    entry->videoIcon = LeadingIcon(entry->buy, "🎬")->GetObject();
    return card;
}

// Passing false makes this the tile that costs money: a green button, a gem beside the amount and
// a description.
Ref<Object> GemPackEntry(Ref<Object> parent) { return Tile<GemButton>(parent, kGemTint, "💎", false)->GetObject(); }

Ref<Object> InstantCashEntry(Ref<Object> parent) {
    // Cash is paid for in gems, so the button is blue with a gem, while banknotes are what fly
    // from the icon.
    auto entry = Tile<InstantCashButton>(parent, kCashTint, "💵", true);
    entry->popup = InstantCashPopup;
    return entry->GetObject();
}

Ref<Object> BoostEntry(Ref<Object> parent) {
    auto row = Backed(Row(parent, 10, {10, 12}), kBoostTint);
    auto entry = row->Add<BoostButton>();
    entry->boost.icon = IconTile(row, "", 76, theme::white);
    auto words = Column(row, 2);
    Place(words).Grow();
    entry->title = Label(words, "", theme::Ink(21));
    entry->boost.description = Label(words, "", theme::Prose(15, anchor::left, theme::softInk));
    auto tags = Row(words, 6);
    entry->boost.multiplier = Tag(tags, theme::purple);
    entry->boost.duration = Tag(tags, theme::teal);
    Spacer(tags);
    entry->buy = BuyButton(row, false);
    // The row holds a button for each way to pay, and the entry gets both.
    entry->gemButton = BuyButton(row, true);
    // One fixed width for both keeps the column of words from shifting with the length of a price.
    for (const auto& button : {entry->buy, entry->gemButton}) Place(button).Width(112);
    entry->badge = Badge(row, anchor::topRight, {-14, 8});
    entry->popup = BoostPopup;
    return row;
}

}  // namespace vestiq
