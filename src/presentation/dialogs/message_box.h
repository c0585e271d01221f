#pragma once

#include "presentation/dialogs/panel.h"

namespace vestiq {

// A title, a text and some buttons, which its user fills in. The second button closes it.
class MessageBox : public Panel {
public:
    std::vector<Ref<Button>> buttons;
    Ref<Text> title;
    Ref<Text> content;

    const std::string& Title() const { return title->Value(); }
    void SetTitle(std::string_view value) { title->SetValue(value); }
    const std::string& Content() const { return content->Value(); }
    void SetContent(std::string_view value) { content->SetValue(value); }

private:
    void OnStart() override {
        if (buttons.size() >= 2) buttons[1]->onClick.Add(this, [this] { Close(); });
    }
};

}  // namespace vestiq
