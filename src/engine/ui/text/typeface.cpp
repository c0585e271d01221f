/*
 * Shapes text and paints glyphs from one font file, which is opened twice: HarfBuzz turns
 * characters into glyph ids and advances, and FreeType turns those ids into pictures. Shape
 * answers in ems, independent of size, while Paint takes the size in pixels. The const methods
 * still change the shared buffer, the face's size and its glyph slot, so calls on one Typeface
 * must not overlap.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <algorithm>
#include <cmath>

#include <hb.h>

namespace vestiq {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// FreeType's rows run from the top when the pitch is positive, while the pictures here count from
// the bottom: of 10 rows, y = 0 is the one at 9 * pitch.
const unsigned char* RowFromBottom(const FT_Bitmap& bitmap, int y) {
    return bitmap.buffer + static_cast<std::ptrdiff_t>(static_cast<int>(bitmap.rows) - 1 - y) * bitmap.pitch;
}

// A clear rim lets the glyph be turned and scaled with smooth edges.
Atlas::Picture WhitePicture(const FT_BitmapGlyphRec& glyph) {
    const Size size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};
    // The origin is the lower left corner, rim included. With a top of 12 and 15 rows the glyph
    // reaches 3 below the baseline, so the origin is at -4.
    Atlas::Picture picture{Raster(size + 2), {glyph.left - 1, glyph.top - size.y - 1}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            picture.raster.At(x + 1, y + 1) = Raster::Pixel(RowFromBottom(glyph.bitmap, y)[x]);
    }
    return picture;
}

}  // namespace

// All but the buffer start as null, so the destructor can also clear up after an Open that failed
// halfway.
struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float unitsPerEm = 1;
};

Typeface::Typeface() : handles(std::make_unique<Handles>()) {}

Typeface::~Typeface() {
    hb_buffer_destroy(handles->buffer);
    hb_font_destroy(handles->font);
    // The stroker goes before the library it was made from, which takes the face with it.
    FT_Stroker_Done(handles->stroker);
    FT_Done_FreeType(handles->library);
}

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    Handles& handles = *typeface->handles;
    // Each step needs the one before, and the first error stops the rest.
    if (FT_Init_FreeType(&handles.library) || FT_New_Face(handles.library, file.c_str(), 0, &handles.face) ||
        FT_Stroker_New(handles.library, &handles.stroker)) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles.font = hb_font_create(face);
    handles.unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The font holds its face and the face its blob, so only our own references are given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return typeface;
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->font, character, &glyph) != 0;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = handles->buffer;
    // Clearing also drops the content type, direction and script, so they are set again for each
    // text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index becomes the cluster, which leads from a glyph back to its character.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(handles->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so with 1000 units an advance of 620 is
    // 0.62 ems.
    auto ems = [&](hb_position_t units) { return static_cast<float>(units) / handles->unitsPerEm; };
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance), ems(positions[i].x_offset)});
    }
    return glyphs;
}

Atlas::Picture Typeface::Paint(uint32_t glyph, float size, float shift, float outline) const {
    FT_Face face = handles->face;
    // At 72 dots to the inch a point is a pixel, so the size is in pixels. Stored bitmaps are
    // refused because the shift and the stroker need an outline.
    if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    FT_Outline_Translate(&face->glyph->outline, Fixed(shift), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (outline > 0) {
        FT_Stroker_Set(handles->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the shape by its outer border, which is filled when painted and so gives the
        // fattened glyph.
        FT_Glyph_StrokeBorder(&shape, handles->stroker, false, true);
    }
    // Success replaces the outline by a bitmap. On failure the shape is still an outline and must
    // not be cast; either way it is released below.
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
    Atlas::Picture picture = failed ? Atlas::Picture{} : WhitePicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return picture;
}

Raster Typeface::PaintColored(uint32_t glyph) const {
    FT_Face face = handles->face;
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    const Size size(source.width, source.rows);
    Raster square(Size(std::max(size.x, size.y)));
    // A picture of 136 by 128 gets a square of 136, with margins of 0 and 4.
    const Size margin = (square.Extent() - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        const unsigned char* bgra = RowFromBottom(source, y);
        for (int x = 0; x < size.x; ++x, bgra += 4)
            square.At(margin.x + x, margin.y + y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
    return square;
}

}  // namespace vestiq
