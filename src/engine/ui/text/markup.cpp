/*
 * Splits a string at its colour tags into spans of one colour each. ParseMarkup eats the string
 * from the front: TakeTag consumes a tag and updates the stack of open colours, and whatever is no
 * tag becomes a span in the colour on top. Closing a tag thus brings back the colour around it.
 * The spans view the caller's string, which must outlive them.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

namespace vestiq {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::pair<std::string_view, Color> kNamed[] = {{"green", Color::Hex(0x259A45)},
                                                         {"red", Color::Hex(0xE0443E)},
                                                         {"blue", Color::Hex(0x2B82DB)},
                                                         {"yellow", Color::Hex(0xE09A00)},
                                                         {"purple", Color::Hex(0x8452E0)},
                                                         {"grey", Color::Hex(0x767C9B)},
                                                         {"white", kWhite},
                                                         {"black", kBlack}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamed) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. There are at most eight
    // digits, so they fit 32 bits.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // #2B82DB80 gives the colour 2B82DB and the alpha 0x80 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255);
}

// Applies the tag that `text` starts with to the open colours, and returns its length: 0 when it is none.
size_t TakeTag(std::string_view text, std::vector<Color>& open) {
    // With no colour open, a closing tag is left as text.
    if (text.starts_with(kClose) && !open.empty()) {
        open.pop_back();
        return kClose.size();
    }
    size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    // With the name red, '>' is at 10, so the name is the 3 characters from 7, and the tag's
    // length is 11.
    auto color =
        end == std::string_view::npos ? std::nullopt : ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
    std::vector<TextSpan> spans;
    std::vector<Color> open;
    while (!markup.empty()) {
        size_t length = TakeTag(markup, open);
        if (length == 0) {
            // The search starts at 1, so a '<' that opens no tag is taken as text and the loop
            // moves on.
            spans.push_back(
                {markup.substr(0, markup.find('<', 1)), open.empty() ? std::nullopt : std::optional(open.back())});
            length = spans.back().text.size();
        }
        markup.remove_prefix(length);
    }
    return spans;
}

std::string WithoutMarkup(std::string_view markup) {
    std::string plain;
    for (const TextSpan& span : ParseMarkup(markup)) plain += span.text;
    return plain;
}

std::string Colored(std::string_view text, Color color) {
    return std::string(kOpen).append("#").append(color.ToHex()).append(">").append(text).append(kClose);
}

}  // namespace vestiq
