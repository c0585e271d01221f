/*
 * Reports which texts can be read and which targets can be tapped, by walking the interface from
 * back to front. SeeTexts collects texts as they come and drops those that a later panel covers.
 * SeeTargets first gathers everything with handlers, then looks for a point on each target that
 * nothing later in the list would take. Both results follow the drawing order.
 */
#include "engine/ui/sight.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/shared.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/text.h"

namespace vestiq {
namespace {

constexpr float kFaintest = 0.1f;
constexpr float kHidingAlpha = 0.5f;
// Fractions of a target's sides at which taps are tried, the likeliest first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

// The margin of 1 forgives small rounding differences at the edges.
bool Encloses(const Rect& outer, const Rect& inner) { return Insets(1).Grow(outer).Intersection(inner) == inner; }

void Read(Text& text, const Shown& shown, std::vector<SeenText>& seen) {
    Rect rect = shown.toScreen.Bounds(text.InkRect());
    // The alpha of the element and that of the text multiply: 0.3 and 0.3 give 0.09, which is too
    // faint. A text partly outside the clip is kept and marked as clipped.
    if (shown.alpha * text.GetColor().a < kFaintest || !rect.Overlaps(shown.clip)) return;
    seen.push_back({text.GetObject(), text.PlainText(), rect, text.FittedSize() * glm::length(shown.toScreen.yAxis),
                    text.Overflows(), !Encloses(shown.clip, rect)});
}

void Hide(const Image& image, const Shown& shown, std::vector<SeenText>& seen) {
    // Only an image with no override sprite or a sliced one counts as a panel; other images may
    // leave gaps, so texts behind them stay.
    bool isPanel = !image.OverrideSprite() || image.GetType() == Image::Type::Sliced;
    if (!isPanel || shown.alpha * image.GetColor().a < kHidingAlpha) return;
    Rect cover = shown.ScreenRect().Intersection(shown.clip);
    // Only texts already collected can be erased, so those drawn later, on top of the panel,
    // remain. A text that is covered in part stays too.
    std::erase_if(seen, [&](const SeenText& text) { return Encloses(cover, text.rect); });
}

std::string Caption(Ref<Object> target) {
    std::string caption;
    for (const auto& text : target->GetAllInChildren<Text>()) {
        // A text under a nested handler belongs to that handler's object and is left out of this
        // caption.
        if (text->Value().empty() || text->GetInParent<PointerHandler>()->GetObject() != target) continue;
        caption += (caption.empty() ? "" : " ") + text->PlainText();
    }
    return caption;
}

std::optional<Vec2> FreeSpot(const Shown& shown, const Rect& rect, std::span<const Shown> inFront) {
    // Tries up to 49 points, the middle row first, starting at its centre.
    for (float y : kProbes) {
        for (float x : kProbes) {
            Vec2 point = glm::round(glm::mix(rect.min, rect.max, Vec2(x, y)));
            auto takes = [point](const Shown& other) { return TakesTap(other, point); };
            // The rounded point is tested against the target itself too, since rounding, the clip
            // or the graphics may rule it out.
            if (takes(shown) && std::ranges::none_of(inFront, takes)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<SeenText> SeeTexts() {
    std::vector<SeenText> seen;
    Shared<Interface>().Visit([&](const Shown& shown) {
        for (const auto& graphic : shown.element->GetParts().graphics) {
            if (auto text = graphic.As<Text>()) Read(*text, shown, seen);
            if (auto image = graphic.As<Image>()) Hide(*image, shown, seen);
        }
    });
    return seen;
}

std::vector<SeenTarget> SeeTargets() {
    std::vector<Shown> tappable;
    Shared<Interface>().Visit([&](const Shown& shown) {
        // Handlers that are no targets are kept as well, because they can still take a tap from a
        // target behind them.
        if (!shown.element->GetParts().handlers.empty()) tappable.push_back(shown);
    });
    std::vector<SeenTarget> seen;
    for (size_t i = 0; i < tappable.size(); ++i) {
        const Shown& shown = tappable[i];
        const auto& handlers = shown.element->GetParts().handlers;
        auto handler = std::ranges::find_if(handlers, [](const auto& each) { return each && each->IsTarget(); });
        if (handler == handlers.end()) continue;
        Rect rect = shown.toScreen.Bounds((*handler)->TapArea());
        // Later entries lie in front, so only they can block this one. They include handlers
        // nested in the target.
        auto spot = FreeSpot(shown, rect.Intersection(shown.clip), std::span(tappable).subspan(i + 1));
        auto object = shown.element->GetObject();
        // A target without a free spot is left out, while one that is not interactable is listed
        // as not enabled.
        if (spot)
            seen.push_back({object, Caption(object), rect, *spot, shown.interactable && (*handler)->interactable});
    }
    return seen;
}

}  // namespace vestiq
