/*
 * Lays out and draws a label. The text is shaped once into glyphs measured in ems, Break cuts them
 * into lines, and sizes in points are applied only afterwards, so trying a smaller size needs no
 * new shaping. Wrap keeps two results, one unwrapped and one for the last width, until Forget
 * drops them with the glyphs. Drawing first finds the fitted size, then places each glyph in
 * pixels.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/shared.h"
#include "engine/ui/text/markup.h"

namespace vestiq {
namespace {

using Kind = ShapedGlyph::Kind;

// In ems. Lines are centred on their capitals.
constexpr float kLineHeight = 1.3f;
constexpr float kCapitalHeight = 0.73f;
constexpr float kInkHeight = 1;
constexpr float kEndless = 1e9f;
// Rounding to whole pixels may leave an element this many of them smaller than its text asked for.
constexpr float kSlackPixels = 1.1f;
// Glyphs are painted at this many places within a pixel.
constexpr float kShifts = 4;

// The spare height outside the first and last lines is not counted: two lines take 2.3 ems, not
// 2.6. Needs at least one line.
float InkHeight(size_t lines) { return static_cast<float>(lines - 1) * kLineHeight + kInkHeight; }

}  // namespace

Text::Text(std::string_view value, const TextStyle& style) : value(value) { SetStyle(style); }

void Text::SetValue(std::string_view text) {
    if (value == text) return;
    value = text;
    Forget();
}

std::string Text::PlainText() const { return WithoutMarkup(value); }

void Text::SetStyle(const TextStyle& newStyle) {
    style = newStyle;
    SetColor(style.color);
    Forget();
}

void Text::Forget() {
    glyphs.reset();
    // No room asked for is negative, so -1 makes the next Break start afresh.
    unwrapped.room = wrapped.room = -1;
    SetDirty();
}

const Text::Wrapping& Text::Wrap(float width, float size) {
    Break(unwrapped, kEndless);
    if (!style.wraps || unwrapped.widest * size <= width + kSlackPixels / GetElement().Density()) return unwrapped;
    // Points become ems here: 100 points at size 20 are 5 ems. The clamp keeps a negative width
    // from matching the -1 of a forgotten wrapping.
    Break(wrapped, std::max(width, 0.0f) / size);
    return wrapped;
}

// Lines break at blanks, and inside a word only when it is longer than a whole line.
void Text::Break(Wrapping& wrapping, float room) {
    // The lines are kept while the room stays the same, so a change of glyphs must go through
    // Forget.
    if (std::exchange(wrapping.room, room) == room) return;
    if (!glyphs) glyphs = Shared<Fonts>().Shape(value, style.face);
    wrapping.lines.clear();
    Line line{}, toLastBlank{};
    auto finish = [&](Line done, size_t next) {
        wrapping.lines.push_back(done);
        line = toLastBlank = {next, next, 0};
    };
    while (line.end < glyphs->size()) {
        const ShapedGlyph& glyph = (*glyphs)[line.end];
        // Noted before the blank is added, so neither its index nor its width belongs to the line
        // that may end here.
        if (glyph.kind == Kind::Blank) toLastBlank = line;
        if (glyph.kind == Kind::LineBreak) {
            // The first glyph of a line is taken even when it is too wide; otherwise the loop
            // would never get past it.
            finish(line, line.end + 1);
        } else if (line.width + glyph.advance <= room || line.end == line.begin) {
            line = {line.begin, line.end + 1, line.width + glyph.advance};
        } else if (toLastBlank.end > line.begin) {
            // The blank is skipped and the glyphs after it are measured again. With glyphs of 1 em
            // and a room of 5, "aaa bbb" overflows at index 5, ends its first line at 3 and goes
            // on from 4.
            finish(toLastBlank, toLastBlank.end + 1);
        } else {
            finish(line, line.end);
        }
    }
    // Pushed even when empty, so an empty text has one line and the maximum below has something to
    // look at.
    wrapping.lines.push_back(line);
    wrapping.widest = std::ranges::max(wrapping.lines, {}, &Line::width).width;
}

float Text::PreferredWidth() { return Wrap(kEndless, style.size).widest * style.size; }

// Measured a little narrow, so that rounding the element cannot add a line.
float Text::PreferredHeight(float width) {
    // Wrap adds the same slack when it tests the unwrapped lines, so a width found too narrow here
    // does wrap.
    if (width < PreferredWidth() - 0.01f) width -= kSlackPixels / GetElement().Density();
    return static_cast<float>(Wrap(width, style.size).lines.size()) * kLineHeight * style.size;
}

bool Text::Fits(float size) {
    Vec2 room = GetElement().LocalRect().Extent();
    const Wrapping& wrapping = Wrap(room.x, size);
    // Added only after Wrap, which allows for the slack itself.
    room += kSlackPixels / GetElement().Density();
    return wrapping.widest * size <= room.x && InkHeight(wrapping.lines.size()) * size <= room.y;
}

float Text::FittedSize() {
    float size = style.size;
    while (size > style.leastSize && !Fits(size)) size = std::max(size - 1, style.leastSize);
    // The least size is returned without being tested, so the text may still not fit.
    return size;
}

Rect Text::InkRect() {
    float size = FittedSize();
    const Rect& rect = GetElement().LocalRect();
    const Wrapping& wrapping = Wrap(rect.Width(), size);
    Vec2 block = Vec2(wrapping.widest, static_cast<float>(wrapping.lines.size()) * kLineHeight) * size;
    Vec2 corner = rect.min + (rect.Extent() - block) * style.align;
    return Insets(0, (kLineHeight - kInkHeight) / 2 * size).Shrink({corner, corner + block});
}

void Text::OnPopulateMesh(UiMesh& toFill) {
    float size = FittedSize();
    // The edge goes in first so that the letters lie over it.
    if (style.edgeColor.a > 0) AddGlyphs(toFill, size, true);
    AddGlyphs(toFill, size, false);
}

// Works in pixels from the rectangle's corner, which the painter puts on a whole pixel.
void Text::AddGlyphs(UiMesh& toFill, float size, bool edge) {
    const Rect& rect = GetElement().LocalRect();
    float density = GetElement().Density(), em = size * density;
    // Puts the capitals in the middle of the first line's ink: 0.135 em above them, 0.73 of
    // capitals, and the baseline 0.865 em below the top.
    float baseline = (InkRect().max.y - rect.min.y) * density - (kInkHeight + kCapitalHeight) / 2 * em;
    // Whole pixels keep the edge as sharp as the letters; up to a quarter pixel over is ignored,
    // so 1.2 becomes 1 and 1.5 becomes 2.
    float drop = edge ? std::ceil(style.drop * density - 0.25f) : 0;
    Color faded = kWhite.WithAlpha(GetColor().a);
    for (const Line& line : Wrap(rect.Width(), size).lines) {
        float pen = std::round((rect.Width() - line.width * size) * style.align.x * density);
        for (size_t i = line.begin; i < line.end; pen += (*glyphs)[i++].advance * em) {
            const ShapedGlyph& glyph = (*glyphs)[i];
            bool emoji = glyph.face == Face::Emoji;
            if (glyph.kind != Kind::Ink || (edge && emoji)) continue;
            // 10.37 becomes 10.25: the quad starts from pixel 10 and the glyph is painted with a
            // shift of 0.25. One size and outline thus need at most four pictures of a glyph.
            float x = std::round((pen + glyph.offset * em) * kShifts) / kShifts;
            const auto& entry = Shared<Fonts>().Find(glyph, em, glm::fract(x), edge ? style.outline * density : 0);
            Vec2 corner = Vec2(std::floor(x), std::round(baseline) - drop) + Vec2(entry.origin);
            Color color = edge          ? style.edgeColor * faded
                          : emoji       ? faded
                          : glyph.color ? *glyph.color * faded
                                        : GetColor();
            toFill.AddQuad(Rect{rect.min + corner / density, rect.min + (corner + Vec2(entry.size)) / density}, color,
                           entry.uv);
        }
        baseline -= kLineHeight * em;
    }
}

}  // namespace vestiq
