#pragma once

#include "content/ui/sprites.h"
#include "content/ui/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_particles.h"
#include "engine/ui/layout/stack.h"

// The pieces that every panel is made of. Each adds one child to `parent` and is as large as its content, unless
// Place() says otherwise:
//
//     auto row = Row(Card(dialog.body));
//     Icon(row, "🍎", 48);
//     Place(Label(row, "Apples", theme::Ink(24))).Grow();
//     Place(PushButton(row, "$20", theme::green, 52)).Width(120);
namespace vestiq {

Ref<Object> Row(Ref<Object> parent, float spacing = theme::gap, Insets padding = {});
// Its children are as wide as it is, unless they have a width.
Ref<Object> Column(Ref<Object> parent, float spacing = theme::gap, Insets padding = {});
Ref<Object> Columns(Ref<Object> parent, int count, float spacing = theme::gap);
// Takes the room that is left in a row or column.
Ref<Object> Spacer(Ref<Object> parent);
Ref<Object> Named(Ref<Object> object, std::string name);

// Puts a rounded ground behind an object's content.
Ref<Object> Backed(Ref<Object> object, Color color, float radius = theme::cardRadius);
// The same with a lip below it, for which the object's row or column makes room.
Ref<Object> Lipped(Ref<Object> object, Color color, float radius = theme::cardRadius, float lip = theme::lip);
// A column on a rounded ground.
Ref<Object> Card(Ref<Object> parent, Color color = theme::inset, float spacing = 6, Insets padding = {16, 14});
// A row on a lipped ground with round ends: a tag, a badge or a sign in the world.
Ref<Object> Pill(Ref<Object> parent, Color color, float height = 32);

Ref<Text> Label(Ref<Object> parent, std::string_view text, const TextStyle& style = theme::Ink(20));
// Without an emoji it shows whatever sprite it is given later.
Ref<Image> Icon(Ref<Object> parent, const std::string& emoji, float size);
Ref<Image> Symbol(Ref<Object> parent, const SpriteRef& sprite, float size, Color color = theme::white);
// An icon in the middle of a rounded square.
Ref<Image> IconTile(Ref<Object> parent, const std::string& emoji, float size, Color color = theme::inset);
// An icon in front of slowly turning rays.
Ref<Image> Prize(Ref<Object> parent, const std::string& emoji, float size, Color rays = theme::white);
// The red dot on the corner of a button that has news.
Ref<Object> Pip(Ref<Object> parent);

// Gives a row or column a lipped ground that presses down. It needs a control: a Button, Toggle or PointerTrigger.
Ref<Object> Pressable(Ref<Object> object, Color color, float radius = theme::cardRadius, float lip = theme::lip);
// Makes a row or column a button with such a ground.
Ref<Button> AsButton(Ref<Object> object, Color color, float radius = theme::cardRadius, float lip = theme::lip);
Ref<Button> PushButton(Ref<Object> parent, std::string_view text, Color color = theme::green,
                       float height = theme::buttonHeight);
// Puts an icon in front of a button's text.
Ref<Image> LeadingIcon(Ref<Button> button, const std::string& emoji);
// A square button that shows only a picture.
Ref<Button> SymbolButton(Ref<Object> parent, std::string name, const SpriteRef& sprite, Color color,
                         float size = theme::touchSize, Color symbolColor = theme::white);

// A progress bar with round ends, in a groove. Place(Groove(bar)) sizes and anchors it.
Ref<FillGraphic> Bar(Ref<Object> parent, Color color = theme::yellow, float height = 20, Color groove = theme::groove);
// A bar that ends in a leaning edge, for what runs by the clock.
Ref<FillGraphic> SlantedBar(Ref<Object> parent, Color color = theme::blue, float height = 20,
                            Color groove = theme::groove);
inline Ref<Object> Groove(Ref<FillGraphic> bar) { return bar->GetObject()->Parent(); }

// Stars that burst from the middle of `parent` at each Play.
Ref<UiParticles> Confetti(Ref<Object> parent, int count = 36, float speed = 620);
// Sparkles all over `parent` for as long as their object is active.
Ref<UiParticles> Twinkle(Ref<Object> parent, Color color = theme::yellow);

}  // namespace vestiq
