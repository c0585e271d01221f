#pragma once

#include <functional>

#include "engine/ui/controls/button.h"

namespace vestiq {

// Shows one of several options; a tap unfolds the list of them over everything else.
class Dropdown : public PointerHandler {
public:
    struct Option {
        std::string text;
        SpriteRef image;
    };
    // Where an option is shown.
    struct View {
        Ref<Text> text;
        Ref<SpriteGraphic> image;
    };

    std::vector<Option> options;
    View caption;
    // Builds the unfolded list as one new child of `parent`, and returns the object that takes its rows.
    std::function<Ref<Object>(Ref<Object> parent)> buildList;
    // Builds one row, whose text lies on a Button.
    std::function<View(Ref<Object> list, bool chosen)> buildRow;
    Event<int> onValueChanged;

    int Value() const { return value; }
    // Raises the event if the index, kept within the options, is another.
    void SetValue(int index);
    void SetValueSilently(int index);
    // Shows what `options` now holds.
    void RefreshShownValue();

    bool IsUnfolded() const { return popup && !popup->IsDestroyed(); }
    // The row of an option while the list is unfolded, or null.
    Ref<Object> RowOf(int index) const;
    void Fold();

private:
    void OnClick() override;
    void OnDisable() override { Fold(); }
    void Unfold();
    void PlaceList(Element& list);

    int value = 0;
    Ref<Object> popup;
    std::vector<View> rows;
};

}  // namespace vestiq
