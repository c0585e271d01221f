/*
 * Turns marked-up text into glyphs and glyphs into atlas pictures. Shape splits the markup into
 * spans, decodes them and cuts them into runs of emoji and of ordinary text, each shaped with its
 * own face. Find later looks up or paints one glyph at a given size. The font files are searched
 * for once, on first need, and a missing one leaves Shape with no glyphs. Find does not check for
 * that itself, so it needs glyphs that came from Shape.
 */
#include "engine/ui/text/fonts.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/typeface.h"

namespace vestiq {
namespace {

namespace fs = std::filesystem;

struct FontFile {
    std::string_view name;
    std::string_view package;
};
// In the order of Face.
constexpr FontFile kFiles[] = {{"Mplus2-ExtraBold.otf", "fonts-mplus"},
                               {"Mplus2-Bold.otf", "fonts-mplus"},
                               {"NotoColorEmoji.ttf", "fonts-noto-color-emoji"}};

constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kFirstPictograph = 0x1F000;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kUnreadable = '?';
// How far below the baseline an emoji reaches, in ems.
constexpr float kEmojiDescent = 0.23f;

// Returns the first file of that name that opens, so earlier folders win. A file that does not
// open is passed over, and an error while walking a folder ends only that folder.
std::unique_ptr<Typeface> Search(const std::vector<fs::path>& folders, std::string_view name) {
    for (const auto& folder : folders) {
        std::error_code failure;
        fs::recursive_directory_iterator file(folder, fs::directory_options::skip_permission_denied, failure);
        for (; !failure && file != fs::end(file); file.increment(failure)) {
            if (file->path().filename() != name) continue;
            if (auto typeface = Typeface::Open(file->path())) return typeface;
        }
    }
    return nullptr;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<uint8_t>(text[i++]);
        // The leading ones of the first byte give the length of the sequence. C3 A9 has two: the
        // lead leaves 3, and 3 << 6 | 0x29 is 0xE9. Plain ASCII has none, so nothing is missing.
        int length = std::countl_one(lead), missing = length - 1;
        char32_t character = lead & (0x7F >> length);
        // Stops at a byte that does not continue the sequence, which is then read as the start of
        // the next character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        // A length of 1 is a continuation byte without a lead. It, an overlong lead and a sequence
        // cut short each become one question mark.
        decoded += length == 1 || length > 4 || missing > 0 ? kUnreadable : character;
    }
    return decoded;
}

// Rounds to quarter pixels, so that nearly equal sizes share a picture: 18.2 and 18.3 both become
// 73, or 18.25.
uint64_t Quarters(float pixels) { return static_cast<uint64_t>(std::lround(pixels * 4)) & 0xFFFF; }

}  // namespace

Fonts::Fonts() : folders{"/usr/share/fonts", "/usr/local/share/fonts"} {
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
}

Fonts::~Fonts() = default;

std::optional<std::string> Fonts::Problem() {
    // The search runs once; later calls return the stored answer, even if the font has been
    // installed since.
    if (std::exchange(opened, true)) return problem;
    // Stops at the first missing font, so the faces after it stay unopened.
    for (size_t i = 0; i < faces.size() && !problem; ++i) {
        faces[i] = Search(folders, kFiles[i].name);
        if (!faces[i])
            problem = fmt::format("the font {} is missing: install the package {}", kFiles[i].name, kFiles[i].package);
    }
    return problem;
}

bool Fonts::Ready() {
    // The error is logged once, though Ready is asked for each text.
    if (Problem() && !std::exchange(reported, true)) Log::Error("{}", *problem);
    return !problem;
}

bool Fonts::IsEmoji(std::u32string_view text, size_t index) const {
    char32_t character = text[index];
    // The joiner and the emoji mark count as emoji, so that a sequence of several characters stays
    // in one run.
    if (character >= kFirstPictograph || character == kAsEmoji || character == kJoiner) return true;
    if (index + 1 < text.size() && text[index + 1] == kAsEmoji) return true;
    // Other characters beyond ASCII use the emoji face only when the heavy face lacks them. Digits
    // thus stay text unless the emoji mark follows.
    return character > 0x7F && !Get(Face::Heavy).Has(character) && Get(Face::Emoji).Has(character);
}

std::vector<ShapedGlyph> Fonts::Shape(std::string_view markup, Face face) {
    std::vector<ShapedGlyph> glyphs;
    if (markup.empty() || !Ready()) return glyphs;
    for (const TextSpan& span : ParseMarkup(markup)) {
        std::u32string text = DecodeUtf8(span.text);
        for (size_t start = 0, end = 0; start < text.size(); start = end) {
            // The first character always matches its own kind, so each run has at least one
            // character and the loop moves on.
            bool emoji = IsEmoji(text, start);
            while (end < text.size() && IsEmoji(text, end) == emoji) ++end;
            ShapeRun(std::u32string_view(text).substr(start, end - start), emoji ? Face::Emoji : face, span.color,
                     glyphs);
        }
    }
    return glyphs;
}

void Fonts::ShapeRun(std::u32string_view run, Face face, std::optional<Color> color,
                     std::vector<ShapedGlyph>& glyphs) const {
    using enum ShapedGlyph::Kind;
    for (const auto& glyph : Get(face).Shape(run)) {
        // The cluster is an index into the run and leads from a glyph back to its character, as
        // shaping need not give one glyph for each.
        char32_t character = run[glyph.cluster];
        auto kind = character == '\n' ? LineBreak : character == ' ' ? Blank : Ink;
        glyphs.push_back({kind, face, glyph.id, face == Face::Emoji ? kEmojiSize : glyph.advance, glyph.offset, color});
    }
}

const Atlas::Entry& Fonts::Find(const ShapedGlyph& glyph, float size, float shift, float outline) {
    Atlas& atlas = Shared<Atlas>();
    // The source sets these keys apart from those of other users of the atlas; 0 means that none
    // has been requested yet.
    if (source == 0) source = atlas.NewSource();
    // Emoji are painted without shift or outline, so clearing both lets all text styles share one
    // entry.
    if (glyph.face == Face::Emoji) shift = outline = 0;
    uint64_t variant = static_cast<uint64_t>(glyph.face) << 60 | Quarters(shift) << 52 | Quarters(outline) << 36 |
                       Quarters(size) << 20 | glyph.id;
    return atlas.Find({source, variant}, [&]() -> Atlas::Picture {
        auto rounded = [](float pixels) { return static_cast<float>(Quarters(pixels)) / 4; };
        if (glyph.face != Face::Emoji)
            return Get(glyph.face).Paint(glyph.id, rounded(size), rounded(shift), rounded(outline));
        // Emoji are scaled from one kept picture. The offset drops them below the baseline: at
        // size 100, by 23 pixels.
        return {EmojiPicture(glyph.id).Resized(Size(std::round(size * kEmojiSize))),
                Size(0, -std::round(size * kEmojiDescent))};
    });
}

const Raster& Fonts::EmojiPicture(uint32_t glyph) {
    // The slot is made first, and only a new one is painted, so each emoji is painted once however
    // many sizes are asked for.
    auto [picture, isNew] = emojiPictures.try_emplace(glyph);
    if (isNew) picture->second = Get(Face::Emoji).PaintColored(glyph);
    return picture->second;
}

Raster Fonts::PaintEmoji(std::string_view emoji, Size pixels) {
    if (!Ready()) return Raster(pixels);
    auto glyphs = Get(Face::Emoji).Shape(DecodeUtf8(emoji));
    // Only the first glyph is used. If nothing was shaped, the result still has the size asked
    // for.
    return glyphs.empty() ? Raster(pixels) : EmojiPicture(glyphs.front().id).Resized(pixels);
}

}  // namespace vestiq
