/*
 * Builds toggles, sliders, dropdowns and scrolling lists from themed plates and rows, and returns
 * the engine component that the caller works with. A dropdown's list is not built here and then:
 * DropdownBox hands over OptionList and OptionRow for the dropdown to call. Its caption and its
 * rows share OptionView, so a choice is laid out alike in both.
 */
#include "content/ui/controls.h"

#include "content/ui/motion.h"
#include "content/ui/raised_look.h"
#include "presentation/sound/button_sound.h"

namespace vestiq {
namespace {

constexpr float kKnobSize = 36;
constexpr float kThumbWidth = 6;
constexpr float kThumbGap = 14;

Dropdown::View OptionView(Ref<Object> row) {
    auto image = Icon(row, "", 38);
    auto text = Label(row, "", theme::Ink(23));
    Place(text).Grow();
    return {text, image};
}

Ref<Object> OptionList(Ref<Object> parent) {
    // The outer radius is the card's plus the 3 points of padding, which keeps the blue rim even
    // around the corners. Rows go into the inner card that is returned.
    auto rim = Backed(Column(parent, 0, 3), theme::blue, theme::cardRadius + 3);
    rim->Add<PointerTrigger>();
    rim->Add<PopIn>(0.94f);
    return Card(rim, theme::white, 0, 6);
}

Dropdown::View OptionRow(Ref<Object> list, bool chosen) {
    auto row = Named(Row(list, theme::gap, {10, 0}), "option");
    Place(row).Height(52);
    row->Add<Button>();
    auto view = OptionView(row);
    if (chosen) Symbol(Backed(row, theme::inset, 13), sprites::Tick(), 24, theme::gain);
    return view;
}

}  // namespace

std::vector<Ref<Toggle>> Choices(Ref<Object> parent, const std::vector<std::string>& labels) {
    auto group = Named(Row(parent), "choices");
    group->Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (const auto& label : labels) {
        auto choice = Pressable(Named(Row(group), label), theme::white, 15, 4);
        Place(choice).Height(52).Grow();
        Label(choice, label, theme::Ink(21, anchor::centre));
        choice->Get<RaisedLook>()->onColor = theme::blue;
        choice->Add<ButtonSound>();
        // RaisedLook takes the last PointerHandler on the object as its control, so the toggle has
        // to come after the sound.
        toggles.push_back(choice->Add<Toggle>());
    }
    // Needs at least one label, because front() is undefined on an empty vector.
    toggles.front()->SetOn(true);
    return toggles;
}

Ref<Slider> SliderBar(Ref<Object> parent, Vec2 range, Color color) {
    auto object = Element::Create("slider", parent);
    Place(object).Height(theme::touchSize);
    auto fill = Bar(object, color, 16);
    Place(Groove(fill)).Across(0.5f, kKnobSize / 2);
    auto knob = Lipped(Element::Create("knob", Groove(fill)), theme::white, kKnobSize / 2, 3);
    Place(knob).Sized(kKnobSize, kKnobSize + 3);
    // 10 down plus the disc's radius of 8 makes 18, the middle of the 36-point face and not of the
    // 39 points that include the lip.
    Place(Symbol(knob, sprites::Disc(16), 16, color)).At(anchor::top, {0, -10});

    auto slider = object->Add<Slider>();
    slider->min = range.x;
    slider->max = range.y;
    slider->knob = knob->Get<Element>();
    slider->fill = fill;
    return slider;
}

Ref<Slider> SliderRow(Ref<Object> parent, const std::string& emoji, std::string_view label, Vec2 range) {
    auto row = Backed(Named(Row(parent, theme::gap, {16, 14}), std::string(label)), theme::inset);
    Icon(row, emoji, 42);
    // A fixed width lines up the sliders of rows that stand one above another.
    Place(Label(row, label, theme::Ink(23))).Width(92);
    auto slider = SliderBar(row, range);
    Place(slider).Grow();
    return slider;
}

Ref<Dropdown> DropdownBox(Ref<Object> parent) {
    auto box = Pressable(Named(Row(parent, theme::gap, {18, 0}), "dropdown"), theme::white);
    Place(box).Height(66);
    box->Add<ButtonSound>();
    auto dropdown = box->Add<Dropdown>();
    dropdown->caption = OptionView(box);
    Symbol(box, sprites::TriangleDown(), 18, theme::ink);
    dropdown->buildList = OptionList;
    dropdown->buildRow = OptionRow;
    return dropdown;
}

ScrollList Scrolling(Ref<Object> parent, float mostHeight, float spacing) {
    auto frame = Named(Column(parent), "list");
    auto window = Element::Create("view", frame);
    Place(frame).maxSize.y = mostHeight;
    Place(window).Grow();
    auto view = window->Add<ScrollView>();

    auto track = Element::Create("track", frame);
    Place(track).At(anchor::right, {kThumbGap, 0}).Width(kThumbWidth);
    // Anchors at 0 and 1 stretch the track over the frame's height. It hangs on the frame and not
    // among the rows, so it stays put while they scroll.
    Place(track).anchorMin.y = 0;
    Place(track).anchorMax.y = 1;
    view->thumb = &Place(Backed(Element::Create("thumb", track), theme::groove, kThumbWidth / 2)).Fill();
    return {view, Named(Column(window, spacing), "rows")};
}

}  // namespace vestiq
