/*
 * Folds and unfolds a list of options and keeps the caption and rows in step with `options` and
 * `value`. A tap builds a popup canvas through the owner's two callbacks, fills in the rows, then
 * places the list. Choosing a row folds the popup and sets the value, while a tap on the popup
 * itself only folds it.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace vestiq {
namespace {

constexpr int kListSortOrder = 10000;
constexpr float kGap = 4;

void Show(const Dropdown::View& view, const Dropdown::Option& option) {
    if (view.text) view.text->SetValue(option.text);
    if (!view.image) return;
    view.image->SetSprite(option.image);
    view.image->SetEnabled(option.image != nullptr);
}

}  // namespace

void Dropdown::SetValue(int index) {
    int before = value;
    SetValueSilently(index);
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none the upper bound is -1, and the
    // outer max still gives 0.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // `options` may have shrunk since the value was set, so an index past its end shows a blank
    // option.
    Show(caption, value < std::ssize(options) ? options[value] : Option());
    for (size_t i = 0; i < std::min(rows.size(), options.size()); ++i) Show(rows[i], options[i]);
}

void Dropdown::Fold() {
    if (popup) popup->Destroy();
    rows.clear();
}

Ref<Object> Dropdown::RowOf(int index) const {
    if (!IsUnfolded() || index < 0 || index >= std::ssize(rows)) return nullptr;
    return rows[index].text->GetInParent<Button>()->GetObject();
}

void Dropdown::OnClick() {
    if (options.empty() || IsUnfolded()) return;
    GetWorld().BuildWhole([this] { Unfold(); });
    // The rows must exist and hold their texts before PlaceList measures the list.
    RefreshShownValue();
    PlaceList(Place(popup->Child(0)));
}

void Dropdown::Unfold() {
    popup = Canvas::OnScreen("options", GetObject(), kListSortOrder);
    popup->Add<Button>()->onClick.Add(this, [this] { Fold(); });
    auto list = buildList(popup);
    for (int i = 0; i < std::ssize(options); ++i) {
        rows.push_back(buildRow(list, i == value));
        rows.back().text->GetInParent<Button>()->onClick.Add(this, [this, i] {
            // Folding first lets listeners of onValueChanged find the list closed.
            Fold();
            SetValue(i);
        });
    }
}

// Below the dropdown, and pushed up as far as it must be to stay on the screen.
void Dropdown::PlaceList(Element& list) {
    Rect own = Get<Element>()->ScreenRect();
    float density = Canvas::ScreenDensity();
    list.At(anchor::bottomLeft).Width(own.Width() / density);
    // The width is set before this layout and the height is read after it. At density 2 with the
    // dropdown's bottom at 300 pixels, a list 200 points high would start at 150 - 4 - 200 = -54,
    // so it is raised to 4.
    popup->Get<Canvas>()->LayOut();
    list.offset = {own.min.x / density, std::max(kGap, own.min.y / density - kGap - list.LocalRect().Height())};
}

}  // namespace vestiq
