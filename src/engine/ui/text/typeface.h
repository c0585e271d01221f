#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/atlas.h"

namespace vestiq {

// One font file: shapes text with HarfBuzz and paints its glyphs with FreeType.
class Typeface {
public:
    // Lengths are in ems.
    struct Glyph {
        uint32_t id;
        // Where its characters begin in the shaped text.
        size_t cluster;
        float advance;
        float offset;
    };

    // Nothing when the file is not a font.
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t character) const;
    std::vector<Glyph> Shape(std::u32string_view text) const;

    // A white glyph of `size` pixels to the em, moved right by a fraction of a pixel and fattened by `outline` pixels.
    Atlas::Picture Paint(uint32_t glyph, float size, float shift, float outline) const;
    // A glyph of a colour font, at the one size it is stored in, centred in a square.
    Raster PaintColored(uint32_t glyph) const;

private:
    struct Handles;
    Typeface();

    std::unique_ptr<Handles> handles;
};

}  // namespace vestiq
