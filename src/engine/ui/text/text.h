#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/fonts.h"

namespace vestiq {

// Lengths are in points.
struct TextStyle {
    float size = 20;
    Color color;
    Vec2 align = anchor::centre;
    bool wraps = false;
    Face face = Face::Heavy;
    // A text that does not fit its element shrinks, down to this size.
    float leastSize = 14;
    // Drawn behind the letters: fattened by `outline` and lowered by `drop`.
    Color edgeColor = kClear;
    float outline = 0;
    float drop = 0;
};

// A label, with colour markup and emoji. Its glyphs are painted for the very pixels they cover.
class Text : public Graphic {
public:
    explicit Text(std::string_view value = "", const TextStyle& style = {});

    const std::string& Value() const { return value; }
    // Costs nothing when the text is the same.
    void SetValue(std::string_view text);
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    // These three tell how it fits its element as that was last laid out.
    float FittedSize();
    bool Overflows() { return !Fits(FittedSize()); }
    Rect InkRect();

private:
    struct Line {
        size_t begin, end;
        float width;
    };
    // The lines for one width, in ems.
    struct Wrapping {
        float room = -1;
        float widest = 0;
        std::vector<Line> lines;
    };

    void OnPopulateMesh(UiMesh& toFill) override;
    void Forget();
    const Wrapping& Wrap(float width, float size);
    void Break(Wrapping& wrapping, float room);
    bool Fits(float size);
    void AddGlyphs(UiMesh& toFill, float size, bool edge);

    std::string value;
    TextStyle style;
    std::optional<std::vector<ShapedGlyph>> glyphs;
    Wrapping unwrapped, wrapped;
};

}  // namespace vestiq
