#pragma once

#include "framework/tween/tween.h"
#include "presentation/dialogs/panel.h"

namespace vestiq {

// Base of the dialogs that offer more time on a bonus for a video.
class VideoOfferMenu : public Panel {
public:
    Ref<Text> main;
    Ref<Text> timeLeft;
    Ref<Text> maximum;
    Ref<FillGraphic> progress;
    Ref<Button> watch;

protected:
    struct Offer {
        std::string text;
        double secondsLeft;
        double mostSeconds;
        std::string_view kindOfTime = "boost";

        float Share() const {
            return mostSeconds > 0 ? static_cast<float>(std::min(secondsLeft / mostSeconds, 1.0)) : 0;
        }
    };

    virtual Offer CurrentOffer() const = 0;
    virtual void Watch() = 0;
    // An override calls this one last.
    void OnEnable() override;

    // The current store when it was shown.
    Ref<Store> store;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MoveBar(float target);

    Tween progressTween;
};

}  // namespace vestiq
