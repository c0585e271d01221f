/*
 * Builds the shop's model, its panel and popups, and a separate purchase sheet for the test store,
 * then hands the parts to two controllers, ShopUI and PurchaseSheet. BuildShop creates the ShopUI
 * first, because Panel and AddPopups both fill in its fields and capture it in their button
 * handlers. Those handlers call Open with the same names that Panel gives its categories, so
 * "gems" and "money" have to match in both places. Entries are not made here: each category leaves
 * with an empty grid.
 */
#include "content/shop/shop_panel.h"

#include "content/game_data/built_in.h"
#include "content/shop/catalogue.h"
#include "content/ui/controls.h"
#include "content/ui/counters.h"
#include "content/ui/dialog.h"
#include "content/ui/motion.h"
#include "content/ui/sprites.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/currency_text.h"
#include "simulation/business.h"
#include "simulation/restriction.h"
#include "tutorial_shop/shop/purchase_sheet.h"
#include "tutorial_shop/shop/shop.h"

namespace vestiq {
namespace {

// A lesson keeps the shop and its popups shut.
void Gate(Ref<Object> root) {
    // The flags say what this object counts as while it shows, and the restrictions name what
    // holds it back. The stalls' upgrade effects list FullScreenUI among their own restrictions.
    auto restriction = root->Add<Restriction>();
    restriction->flags = Restriction::FullScreenUI;
    restriction->restrictions = Restriction::OnboardingModal;
}

// The section gets a copy of the name, and the original is moved into the result only in the
// return. The rule grows to take up what the icon and title leave of the heading row.
ShopUI::Category Category(Ref<Object> list, std::string name, const std::string& emoji, std::string_view title,
                          int columns) {
    auto section = Named(Column(list, 14), name);
    auto heading = Row(section, 8);
    Icon(heading, emoji, 30);
    Label(heading, title, theme::Ink(25));
    Place(Backed(Element::Create("rule", heading), theme::groove, 2)).Height(4).Grow();
    return {std::move(name), section, Named(Columns(section, columns, 10), "entries")};
}

// Shows the purse over the veil, where the display has it.
class Purse : public Component {
public:
    Ref<CurrencyText> money;
    Ref<CurrencyText> gems;

private:
    // Reads the store afresh at each update, so the counters follow purchases and a change of
    // store without being told. Nothing is tested for null: both texts must be assigned and ShopUI
    // must have a store before this runs.
    void OnUpdate() override {
        Ref<Store> store = Singleton::Get<ShopUI>()->GetStore();
        money->SetCurrency(store->Currency());
        money->SetAmount(store->Money());
        gems->SetCurrency("");
        gems->SetAmount(store->GetBusiness()->Gems());
    }
};

void AddCounters(Ref<Object> root, Ref<ShopUI> shop) {
    auto bar = TopBar(root);
    auto purse = bar.row->Add<Purse>();
    purse->money = bar.money.amount->GetObject()->Add<CurrencyText>();
    purse->money->icon = bar.money.icon;
    purse->gems = bar.gems.amount->GetObject()->Add<CurrencyText>();
    // The two buttons keep the store that is already showing, where the gems popup passes nullptr
    // for it.
    bar.money.more->onClick.Add(shop, [shop] { shop->Open("money", shop->GetStore()); });
    bar.gems.more->onClick.Add(shop, [shop] { shop->Open("gems", shop->GetStore()); });
    shop->moneyIcon = bar.money.icon->GetObject();
    shop->gemIcon = bar.gems.icon->GetObject();
}

Ref<Object> Panel(Ref<Object> canvas, Ref<ShopUI> shop) {
    auto dialog = Dialog(canvas, "Shop", theme::red, 512);
    Gate(dialog.root);
    dialog.card->SetLocalPosition({0, -36, 0});
    AddCounters(dialog.root, shop);
    auto list = Scrolling(dialog.body, 736, 20).rows;
    // A braced list is evaluated from left to right, so the order here is also the order in which
    // the sections are added to the scrolling column.
    shop->categories = {
        Category(list, "offers", "⭐", "Special Offer", 1),
        Category(list, "free", "🎁", "Free Gift", 1),
        Category(list, "gems", "💎", "Gems", 3),
        Category(list, "money", "💵", "Instant Cash", 3),
        Category(list, "boosts", "⚡", "Boosts", 1),
    };
    // The close button and the background both go through ShopUI::Close instead of just hiding the
    // root, as the popups do.
    for (const auto& button : {dialog.close, dialog.background}) button->onClick.Add(shop, [shop] { shop->Close(); });
    return dialog.root;
}

struct Notice {
    Ref<Object> root;
    Ref<Button> ok;
};

// The confirming button hides the popup through a handler added here. Callers get the button back
// so that they can add another action to it, as the gems popup does.
Notice Popup(Ref<Object> canvas, std::string_view title, const std::string& emoji, std::string_view text,
             std::string_view ok) {
    auto dialog = Dialog(canvas, title, theme::yellow, 440);
    Gate(dialog.root);
    HideOnDismiss(dialog);
    Icon(dialog.body, emoji, 88);
    Label(dialog.body, text, theme::Prose());
    auto button = PushButton(dialog.body, ok, theme::green, 64);
    button->onClick.Add(dialog.root, [root = dialog.root] { root->SetActive(false); });
    return {dialog.root, button};
}

void AddPopups(Ref<Object> canvas, Ref<ShopUI> shop) {
    auto gems = Popup(canvas, "Not Enough Gems", "💎", "You need a few more gems for that.", "Get Gems");
    // Added after the handler that hides the popup, so one press both dismisses it and opens the
    // shop at the gems.
    gems.ok->onClick.Add(shop, [shop] { shop->Open("gems", nullptr); });
    shop->notEnoughGems = gems.root;
    auto money = Popup(canvas, "Not Enough Money", "💸", "Keep selling, or trade some gems for instant cash.", "OK");
    shop->notEnoughMoney = money.root;
    // ShopUI receives this button as well as the popup, while the gems popup's button is wired
    // completely here.
    shop->notEnoughMoneyOk = money.ok;
    shop->error = Popup(canvas, "Purchase Failed", "😕", "That didn't go through, and nothing was charged.", "OK").root;
}

// It slides in plain and white, so that nobody takes it for part of the game.
void BuildTestStore() {
    // A canvas of its own, on the system layer and not the shop's, keeps the sheet independent of
    // the shop panel.
    auto canvas = Canvas::OnScreen("Test store", nullptr, theme::layer::system);
    auto sheet = canvas->Add<PurchaseSheet>();
    sheet->store = canvas->Add<TestStore>();
    sheet->store->products = StoreProducts();

    sheet->sheet = Element::Create("sheet", canvas);
    // Only this child is switched off. PurchaseSheet and TestStore sit on the canvas above it and
    // stay active while the sheet is hidden.
    sheet->sheet->SetActive(false);
    Place(sheet->sheet).Fill();
    sheet->sheet->Add<Image>(nullptr, theme::veil);
    sheet->sheet->Add<CanvasGroup>();
    sheet->sheet->Add<FadeIn>();
    auto card = Named(Column(sheet->sheet, 16, 28), "card");
    Place(card).At(anchor::bottom).Width(540);
    card->Add<Image>(sprites::RoundedAbove(theme::dialogRadius));
    // Takes the presses that land on the card, which would otherwise reach the cancelling button
    // that covers the whole sheet behind it.
    card->Add<PointerTrigger>();

    auto heading = Row(card);
    Icon(heading, "🧪", 36);
    Place(Label(heading, "Test Store", theme::Ink(26))).Grow();
    auto line = Backed(Row(card, theme::gap, 18), Color::Hex(0xEEF0F7));
    sheet->product = Label(line, "", theme::Ink(23));
    Place(sheet->product).Grow();
    sheet->price = Label(line, "", theme::Ink(23, anchor::right));
    Label(card, "This is a test store. Nothing is charged.", theme::Prose(19, anchor::left, theme::softInk));
    auto buttons = Columns(card, 2);
    // There are two ways to cancel: the labelled button, and a press anywhere on the veil around
    // the card.
    sheet->cancel = {PushButton(buttons, "Cancel", theme::grey, 64), sheet->sheet->Add<Button>()};
    sheet->buy = PushButton(buttons, "Buy", theme::green, 64);
}

}  // namespace

Ref<ShopUI> BuildShop() {
    Object::Create("Shop model")->Add<Shop>()->data = BuiltIn<ShopData>("shop");
    BuildTestStore();

    auto canvas = Canvas::OnScreen("ShopUI", nullptr, theme::layer::shop);
    auto shop = canvas->Add<ShopUI>();
    shop->ui = Panel(canvas, shop);
    AddPopups(canvas, shop);
    // Made last, so it follows the panel and the popups among the canvas's children.
    shop->flights = Element::Create("flights", canvas);
    Place(shop->flights).Fill();
    return shop;
}

}  // namespace vestiq
