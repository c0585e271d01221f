#pragma once

#include "engine/core/date_time.h"
#include "presentation/dialogs/message_box.h"

namespace vestiq {

// Tells a returning player what the location earned, and offers it again for a video.
class WelcomeBackUI : public Component {
public:
    // The shortest absence, in seconds, that is worth a dialog.
    float minTime = 0;
    // Its first button closes it and its second shows the video.
    Ref<MessageBox> messageBox;
    Ref<Text> awayText;
    // A note of the currency that was earned.
    Ref<SpriteGraphic> note;

    // Does nothing while an earlier return is shown, or waits to be. One that waits is dropped when the player travels.
    void WelcomeBack(double earned, TimeSpan away);
    bool IsShown() const { return messageBox->IsShown(); }

private:
    void OnUpdate() override;
    Routine Show(double earned, TimeSpan away);
    void BindButtons(double earned);

    RoutineHandle request;
    std::string requestedFor;
};

}  // namespace vestiq
