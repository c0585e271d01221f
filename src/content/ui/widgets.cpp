/*
 * Builds small pieces of UI by creating a child element, adding components to it and returning
 * either the object or the component that callers go on to adjust. The pieces rest on one another:
 * Row and Column lay out children, Backed and Lipped put an image behind them, Pressable adds the
 * pressed look, and AsButton adds the sound and the control for PushButton and SymbolButton.
 * Lipped looks for a Stack on its object, so the layout has to be there before the ground. Icons
 * go through Symbol, which fixes their size.
 */
#include "content/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "content/ui/motion.h"
#include "content/ui/raised_look.h"
#include "engine/ui/layout/grid.h"
#include "framework/visuals/end_capped_bar.h"
#include "framework/visuals/image_slanted_fill.h"
#include "presentation/sound/button_sound.h"

namespace vestiq {
namespace {

// Sets only the height, so the width is left to the parent or the caller. The fill must stay a
// direct child of this object, because Groove() finds it as the fill's parent.
Ref<Object> BarGroove(Ref<Object> parent, float height, Color color, float radius) {
    auto groove = Backed(Element::Create("bar", parent), color, radius);
    Place(groove).Height(height);
    return groove;
}

}  // namespace

Ref<Object> Row(Ref<Object> parent, float spacing, Insets padding) {
    auto row = Element::Create("row", parent);
    row->Add<Stack>(Stack::Direction::Row, spacing, padding);
    return row;
}

Ref<Object> Column(Ref<Object> parent, float spacing, Insets padding) {
    auto column = Element::Create("column", parent);
    column->Add<Stack>(Stack::Direction::Column, spacing, padding);
    return column;
}

Ref<Object> Columns(Ref<Object> parent, int count, float spacing) {
    auto grid = Element::Create("grid", parent);
    grid->Add<Grid>(count, spacing);
    return grid;
}

Ref<Object> Spacer(Ref<Object> parent) { return Place(Element::Create("spacer", parent)).Grow().GetObject(); }

Ref<Object> Named(Ref<Object> object, std::string name) {
    object->SetName(std::move(name));
    return object;
}

Ref<Object> Backed(Ref<Object> object, Color color, float radius) {
    object->Add<Image>(sprites::Rounded(radius), color);
    return object;
}

Ref<Object> Lipped(Ref<Object> object, Color color, float radius, float lip) {
    object->Add<Image>(sprites::Raised(radius, lip), color);
    // The lip takes up the bottom of the image, so the lower padding grows by the same amount to
    // keep content off it. Each call adds the lip again, so an object should be lipped once.
    // Without a Stack only the image is added.
    if (auto stack = object->Get<Stack>()) stack->padding.low.y += lip;
    return object;
}

Ref<Object> Card(Ref<Object> parent, Color color, float spacing, Insets padding) {
    return Backed(Named(Column(parent, spacing, padding), "card"), color);
}

// At the default height of 32 the spacing is 4, the side padding about 10.7 and the corner radius
// floor((32 - 3) / 2) = 14. The lip is left out of the radius, so that the ends are round on the
// face above it.
Ref<Object> Pill(Ref<Object> parent, Color color, float height) {
    constexpr float kLip = 3;
    auto pill = Named(Row(parent, height / 8, {height / 3, 0}), "pill");
    // The least width equals the height, so a single character does not make the pill narrower
    // than it is tall.
    Place(pill).Height(height).AtLeast(height, 0);
    return Lipped(pill, color, std::floor((height - kLip) / 2), kLip);
}

Ref<Text> Label(Ref<Object> parent, std::string_view text, const TextStyle& style) {
    return Element::Create("label", parent)->Add<Text>(text, style);
}

Ref<Image> Icon(Ref<Object> parent, const std::string& emoji, float size) {
    return Symbol(parent, EmojiSprite(emoji), size);
}

// The box is square whatever the sprite's shape; preserving the aspect fits an oblong picture
// inside it instead of stretching it.
Ref<Image> Symbol(Ref<Object> parent, const SpriteRef& sprite, float size, Color color) {
    auto image = Element::Create("icon", parent)->Add<Image>(sprite, color);
    image->SetPreserveAspect(true);
    Place(image).Sized(size, size);
    return image;
}

Ref<Image> IconTile(Ref<Object> parent, const std::string& emoji, float size, Color color) {
    // The corner radius is a quarter of the size, up to the radius of a card. A tile of 48 asks
    // for 12 and holds an icon of round(34.56) = 35.
    auto tile = Backed(Element::Create("tile", parent), color, std::min(theme::cardRadius, std::round(size / 4)));
    Place(tile).Sized(size, size);
    return Icon(tile, emoji, std::round(size * 0.72f));
}

// For a size of 100 the stage is 120, the rays 190 and the icon 100, so the rays reach past the
// room that the layout keeps for the stage. They are created before the icon to lie behind it.
Ref<Image> Prize(Ref<Object> parent, const std::string& emoji, float size, Color rays) {
    auto stage = Element::Create("prize", parent);
    Place(stage).Sized(size * 1.2f, size * 1.2f);
    auto burst = Symbol(stage, sprites::Sunburst(), size * 1.9f, rays)->GetObject();
    Place(burst).At(anchor::centre);
    burst->Add<Spin>(14);
    return Icon(stage, emoji, size);
}

// A disc of 18 in red on one of 24 in Symbol's default white leaves a white rim 3 wide. Its centre
// sits at an offset of (-5, -5) from the parent's top right corner.
Ref<Object> Pip(Ref<Object> parent) {
    auto pip = Named(Symbol(parent, sprites::Disc(24), 24)->GetObject(), "pip");
    Place(pip).At(anchor::topRight, {-5, -5}).Pivot(anchor::centre);
    Symbol(pip, sprites::Disc(18), 18, theme::red);
    pip->Add<PopIn>(0.2f);
    return pip;
}

Ref<Object> Pressable(Ref<Object> object, Color color, float radius, float lip) {
    // The look gets lip - 1 both for its pressed sprite and as its distance, one less than the
    // whole lip: 3 for a lip of 4.
    Lipped(object, color, radius, lip)->Add<RaisedLook>(sprites::Raised(radius, lip, lip - 1), lip - 1);
    return object;
}

Ref<Button> AsButton(Ref<Object> object, Color color, float radius, float lip) {
    Pressable(object, color, radius, lip)->Add<ButtonSound>();
    return object->Add<Button>();
}

// The measures follow from the height: 52 gives a side padding of 10, text of size 20 and a corner
// radius of 15, unless the card's radius is smaller. The text stops growing at 28, which a height
// of about 72 reaches.
Ref<Button> PushButton(Ref<Object> parent, std::string_view text, Color color, float height) {
    auto row = Named(Row(parent, 8, {std::round(height / 5), 0}), "button");
    Place(row).Height(height);
    float size = std::round(std::min(height * 0.39f, 28.0f));
    // White buttons take the ink style, because bright text would not stand out on them.
    Label(row, text, color == theme::white ? theme::Ink(size, anchor::centre) : theme::Bright(size));
    return AsButton(row, color, std::min(theme::cardRadius, std::round(height / 3.5f)));
}

// Takes its size from the button's text, so a text of 20 gets an icon of 26. The button must
// therefore have a label, as those of PushButton do; SymbolButton makes none.
Ref<Image> LeadingIcon(Ref<Button> button, const std::string& emoji) {
    auto icon = Icon(button->GetObject(), emoji, std::round(button->Label()->Style().size * 1.3f));
    // A new child comes last in the row, after the text, so it is moved to the front.
    icon->GetObject()->SetSiblingIndex(0);
    return icon;
}

Ref<Button> SymbolButton(Ref<Object> parent, std::string name, const SpriteRef& sprite, Color color, float size,
                         Color symbolColor) {
    auto row = Named(Row(parent), std::move(name));
    Place(row).Sized(size, size);
    // About half the button's size, and always an even whole number: sizes 50 and 52 both give 26.
    Symbol(row, sprite, 2 * std::round(size / 4), symbolColor);
    auto button = AsButton(row, color, std::round(size / 3), 4);
    // Half of what the button lacks to the touch size is added on each side. A button that is
    // large enough gets 0, never a negative margin.
    button->tapMargin = std::max(theme::touchSize - size, 0.0f) / 2;
    return button;
}

// The groove's corner radius is half the height and the fill's end caps are discs of the full
// height, so both have the same round ends: 10 and 20 for a height of 20.
Ref<FillGraphic> Bar(Ref<Object> parent, Color color, float height, Color groove) {
    auto fill = Element::Create("fill", BarGroove(parent, height, groove, height / 2));
    Place(fill).Fill().Pivot(anchor::left);
    return fill->Add<EndCappedBar>(sprites::Disc(height), color);
}

Ref<FillGraphic> SlantedBar(Ref<Object> parent, Color color, float height, Color groove) {
    constexpr float kRim = 4, kSlant = 0.025f;
    auto window = Element::Create("fill", BarGroove(parent, height, groove, 7));
    // The fill is set in by the rim, so a bar 20 high has a fill 12 high with the groove showing
    // around it.
    Place(window).Fill(kRim);
    auto fill = window->Add<Image_SlantedFill>(sprites::Band(), color);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetSlantAmount(kSlant);
    // Starts empty until the owner sets an amount.
    fill->SetFillAmount(0);
    return fill;
}

Ref<UiParticles> Confetti(Ref<Object> parent, int count, float speed) {
    auto confetti = Element::Create("confetti", parent)->Add<UiParticles>();
    Place(confetti).At(anchor::centre);
    // Star takes two of the four places here and yellow two of the six below, which weights an
    // even pick towards them.
    confetti->sprites = {sprites::Star(), sprites::Star(), sprites::Sparkle(), sprites::Disc(16)};
    confetti->colors = {theme::yellow, theme::yellow, theme::green, theme::blue, theme::red, theme::purple};
    confetti->burst = count;
    confetti->speed = speed;
    // Gravity grows with the speed, 434 for the default 620, so a faster burst is also pulled back
    // harder.
    confetti->gravity = speed * 0.7f;
    confetti->lifetime = 1.2f;
    confetti->size = 28;
    return confetti;
}

Ref<UiParticles> Twinkle(Ref<Object> parent, Color color) {
    auto twinkle = Element::Create("twinkle", parent)->Add<UiParticles>();
    Place(twinkle).Fill();
    twinkle->sprites = {sprites::Sparkle()};
    twinkle->colors = {color};
    // Twinkle sets a rate where Confetti sets a burst: it goes on by itself once enabled and needs
    // no Play.
    twinkle->rate = 7;
    twinkle->speed = 24;
    twinkle->playsWhenEnabled = true;
    return twinkle;
}

}  // namespace vestiq
