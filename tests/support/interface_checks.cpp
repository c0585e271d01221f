/*
 * Looks at the texts and targets that can be seen on the screen, to find one by its label or to
 * list what is wrong with the layout. Sizes are judged in points, so limits are multiplied by the
 * screen's density before they meet pixels.
 */
#include "support/interface_checks.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"

namespace vestiq {
namespace {

// In points.
constexpr float kLeastText = 13.9f;
constexpr float kLeastTarget = 43;

}  // namespace

std::optional<SeenTarget> FindTarget(std::string_view label) {
    std::optional<SeenTarget> byText, byName;
    for (const auto& target : SeeTargets()) {
        // Later matches replace earlier ones, so the last in the list wins. A match by text beats
        // one by name wherever it stands.
        if (target.text == label) byText = target;
        if (target.object->Name() == label) byName = target;
    }
    return byText ? byText : byName;
}

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    for (const auto& seen : SeeTexts()) texts.push_back(seen.text);
    return texts;
}

std::vector<std::string> LayoutFaults(Ref<Object> root) {
    std::vector<std::string> faults;
    auto texts = SeeTexts();
    std::erase_if(texts, [&](const SeenText& text) { return text.text.empty() || !text.object->IsUnder(root); });
    for (const auto& text : texts) {
        auto fault = [&](const std::string& what) { faults.push_back('"' + text.text + "\" " + what); };
        // At a density of 2 the limit is 27.8 pixels.
        if (text.pixelSize < kLeastText * Canvas::ScreenDensity()) fault("is too small");
        if (text.overflows) fault("overflows");
        if (text.clipped && !text.object->GetInParent<ScrollView>()) fault("is cut off");
        for (const auto& other : texts) {
            // Comparing addresses within the vector reports each overlapping pair once and keeps a
            // text from being compared with itself.
            if (&other < &text && !text.clipped && !other.clipped && other.rect.Overlaps(text.rect))
                fault("lies on " + other.text);
        }
    }
    for (const auto& target : SeeTargets()) {
        bool small = std::min(target.rect.Width(), target.rect.Height()) < kLeastTarget * Canvas::ScreenDensity();
        if (small && target.object->IsUnder(root)) faults.push_back(target.object->Path() + " is too small to tap");
    }
    return faults;
}

}  // namespace vestiq
