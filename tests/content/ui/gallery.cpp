/*
 * Builds one screen that holds the interface's widgets, for tests to tap and draw. The constructor
 * runs Build inside the world's BuildWhole; Build makes the root first, fills a column from top to
 * bottom and adds the dialog last. Buttons passed through Recorded append their label to clicks,
 * which is how tests learn what was hit. The handlers capture this, so a Gallery must stay where
 * it was constructed.
 */
#include "content/ui/gallery.h"

#include "engine/scene/world.h"

namespace vestiq {

Gallery::Gallery() {
    GetWorld().BuildWhole([this] { Build(); });
}

Ref<Button> Gallery::Recorded(Ref<Button> button) {
    // The root is handed to Add, so it must be set before the first call. The label is read at the
    // click, so a later change of text is what gets recorded.
    button->onClick.Add(root, [this, button] { clicks.push_back(button->Label()->Value()); });
    return button;
}

void Gallery::AddShapes(Ref<Object> page) {
    auto grid = Columns(page, 6);
    IconTile(grid, "🍎", 64);
    // The needle's parent is the dial and not the grid, so the grid's six columns still get six
    // entries.
    Symbol(Symbol(grid, sprites::Dial(), 64)->GetObject(), sprites::Needle(), 50, theme::ink);
    auto pie = Symbol(grid, sprites::Disc(64), 64, theme::purple);
    pie->SetType(Image::Type::Filled);
    pie->SetFillAmount(0.7f);
    Symbol(grid, sprites::Star(), 64, theme::yellow)->SetType(Image::Type::Tiled);
    Symbol(grid, sprites::Spinner(), 64, theme::blue);
    Symbol(grid, sprites::Sunburst(), 64, theme::yellow);

    auto pills = Row(page);
    Label(Pill(pills, theme::blue), "🍎 Level 6/10", theme::Bright(16));
    Label(Pill(pills, theme::white), "$1.2K", theme::Ink(16, anchor::centre, theme::gain));
    Label(pills, "+€94.5", theme::Outlined(24, theme::yellow));
    Pip(SymbolButton(pills, "settings", EmojiSprite("⚙️"), theme::white)->GetObject());
}

void Gallery::Build() {
    root = Canvas::OnScreen("gallery", nullptr);
    root->Add<Image>(nullptr, theme::card);
    auto page = Column(root, theme::gap, theme::margin);
    Place(page).Fill();
    AddShapes(page);
    Label(Card(page), "Watch a video for <color=green>Double Earnings</color> and a little more besides 💎",
          theme::Prose());
    bar = Bar(page);
    // The picture test expects the fill colour at 0.5 of the width and the groove at 0.7, so the
    // amount must stay between them.
    bar->SetFillAmount(0.6f);
    SlantedBar(page)->SetFillAmount(0.4f);
    dropdown = DropdownBox(page);
    dropdown->options = {
        {"<color=#E0443EFF>Apples*</color>", EmojiSprite("🍎")}, {"Pears", EmojiSprite("🍐")}, {"Plums"}};
    // The options were assigned directly, so the text on show has to be brought up to date by
    // hand.
    dropdown->RefreshShownValue();
    // The order matters to the tests: x50 must stay at index 2.
    steps = Choices(page, {"x1", "x10", "x50", "Max"});
    slider = SliderRow(page, "🎵", "Music", {-40, 0});
    list = Scrolling(page, 200);
    // Four rows of 56 come to 224, more than the list's 200, so Row 5 starts out of sight, as the
    // scrolling test requires.
    for (int i = 1; i <= 12; ++i) Recorded(PushButton(list.rows, "Row " + std::to_string(i), theme::white, 56));

    auto buttons = Row(page);
    buy = Recorded(PushButton(buttons, "Buy $8.42K"));
    Place(buy).Grow();
    confetti = Confetti(buy->GetObject());
    // Left out of Recorded on purpose of the count: opening the dialog adds nothing to clicks, and
    // tests that open it compare the whole list.
    auto open = PushButton(buttons, "Open", theme::purple);
    LeadingIcon(open, "🎁");

    dialog = Dialog(root, "Till 1", theme::blue);
    Stepping(dialog.title, 140);
    Label(dialog.body, "Nothing is for sale today.", theme::Prose());
    Recorded(PushButton(dialog.body, "Fine", theme::yellow));
    HideOnDismiss(dialog);
    open->onClick.Add(root, [this] { dialog.root->SetActive(true); });
}

}  // namespace vestiq
