#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/atlas.h"

namespace vestiq {

class Typeface;

enum class Face { Heavy, Bold, Emoji };

// A glyph of a shaped text. Lengths are in ems.
struct ShapedGlyph {
    enum class Kind { Ink, Blank, LineBreak };

    Kind kind = Kind::Ink;
    Face face = Face::Heavy;
    uint32_t id = 0;
    float advance = 0;
    float offset = 0;
    std::optional<Color> color;
};

// The interface's three fonts, opened when first needed. Reach it as Shared<Fonts>().
class Fonts {
public:
    // An emoji in a text is this many ems wide and tall.
    static constexpr float kEmojiSize = 1.2f;

    Fonts();
    ~Fonts();

    // Searched, with all that is under them, in this order.
    std::vector<std::filesystem::path> folders;

    // One line for the player when a font is missing. Texts are then left blank, and the line is logged once.
    std::optional<std::string> Problem();

    std::vector<ShapedGlyph> Shape(std::string_view markup, Face face);
    // A glyph at `size` pixels to the em, moved right by `shift` of a pixel and fattened by `outline` pixels.
    const Atlas::Entry& Find(const ShapedGlyph& glyph, float size, float shift, float outline);
    Raster PaintEmoji(std::string_view emoji, Size pixels);

private:
    bool Ready();
    const Typeface& Get(Face face) const { return *faces[static_cast<int>(face)]; }
    bool IsEmoji(std::u32string_view text, size_t index) const;
    void ShapeRun(std::u32string_view run, Face face, std::optional<Color> color,
                  std::vector<ShapedGlyph>& glyphs) const;
    const Raster& EmojiPicture(uint32_t glyph);

    std::array<std::unique_ptr<Typeface>, 3> faces;
    std::map<uint32_t, Raster> emojiPictures;
    std::optional<std::string> problem;
    uint64_t source = 0;
    bool opened = false;
    bool reported = false;
};

}  // namespace vestiq
