/*
 * Builds the dialogs that give something for watching a video. Offer lays out the body that four
 * of them share and hands each widget to the menu component, so those four differ in little but
 * title, emblem and colour. WelcomeBackDialog is put together by hand around a message box, since
 * it has two buttons and a holder of its own.
 */
#include "content/hud/offer_dialogs.h"

#include "content/hud/panel_frame.h"

namespace vestiq {

namespace {

constexpr float kOfferWidth = 460;
constexpr float kShortestAbsence = 60;

Ref<Button> WatchButton(Ref<Object> parent) {
    auto watch = PushButton(parent, "Watch");
    LeadingIcon(watch, "🎬");
    Named(watch->GetObject(), "watch");
    return watch;
}

template <class Menu>
Ref<Menu> Offer(const DialogParts& dialog, std::string name, const std::string& emoji, Color color) {
    auto menu = AddPanel<Menu>(dialog, std::move(name));
    Emblem(dialog.body, emoji, color);
    menu->main = Label(dialog.body, "", theme::Prose());

    auto clock = Card(dialog.body);
    auto line = Row(clock, 8);
    Icon(line, "⏳", 28);
    menu->timeLeft = Label(line, "", theme::Ink(24));
    menu->maximum = Label(line, "", theme::Soft(16, anchor::right));
    // Grow gives the maximum the rest of the row, so its right-anchored text ends at the card's
    // edge.
    Place(menu->maximum).Grow();
    menu->progress = Bar(clock, color);
    menu->watch = WatchButton(dialog.body);
    return menu;
}

}  // namespace

Ref<MarketingMenu> MarketingDialog(Ref<Object> parent) {
    auto dialog = Dialog(parent, "Marketing", theme::purple, kOfferWidth);
    Restrict(dialog);
    return Offer<MarketingMenu>(dialog, "Marketing", "📣", theme::purple);
}

Ref<RevenueBoostMenu> RevenueBoostDialog(Ref<Object> parent) {
    auto dialog = Dialog(parent, "Revenue Boost", theme::yellow, kOfferWidth);
    Restrict(dialog);
    return Offer<RevenueBoostMenu>(dialog, "RevenueBoost", "💰", theme::yellow);
}

// It gets no Restriction: TrendsDialog builds it under a root that already holds FullScreenUI, and
// one of its own would keep it shut while that flag is held.
Ref<AccountantMenu> AccountantDialog(Ref<Object> parent) {
    return Offer<AccountantMenu>(Dialog(parent, "Accountant", theme::purple, kOfferWidth), "Accountant", "🧮",
                                 theme::purple);
}

Ref<ManagerBoostMenu> ManagerBoostDialog(Ref<Object> parent) {
    return Offer<ManagerBoostMenu>(Dialog(parent, "Manager Boost", theme::purple, kOfferWidth), "ManagerBoost", "💼",
                                   theme::purple);
}

// It opens by itself, and waits only for another dialog: a lesson steps aside while it is up.
Ref<WelcomeBackUI> WelcomeBackDialog(Ref<Object> parent) {
    // The component sits on this holder, so hiding the dialog beneath it does not switch it off.
    auto holder = Element::Create("WelcomeBack", parent);
    Place(holder).Fill();
    auto dialog = Dialog(holder, "Welcome Back!", theme::green);
    // Replaces the mask from Restrict and drops OnboardingModal, so a modal tutorial step does not
    // block it.
    Restrict(dialog)->restrictions = Restriction::FullScreenUI;
    auto box = AddPanel<MessageBox>(dialog, "box");
    auto welcome = holder->Add<WelcomeBackUI>();
    welcome->minTime = kShortestAbsence;
    welcome->messageBox = box;

    welcome->note = Emblem(dialog.body, "💵");
    welcome->awayText = Label(dialog.body, "", theme::Ink(26, anchor::centre));
    box->title = dialog.title;
    box->content = Label(Card(dialog.body), "", theme::Prose());
    auto buttons = Row(dialog.body);
    box->buttons = {PushButton(buttons, "Collect", theme::blue), WatchButton(buttons)};
    // The spare width is split 2 to 3 in favour of the video button.
    Place(box->buttons[0]).Grow(2);
    Place(box->buttons[1]).Grow(3);
    return welcome;
}

}  // namespace vestiq
