/*
 * Draws an offer of bonus time and keeps it current. The derived dialog supplies the figures
 * through CurrentOffer() and the action through Watch(). OnUpdate() asks for the offer anew each
 * time, so time gained or run out shows without further notice.
 */
#include "presentation/dialogs/video_offer_menu.h"

#include "framework/text/time_span_extension.h"

namespace vestiq {

namespace {

// How long a rise of the bar takes.
constexpr float kFillSeconds = 0.5f;

}  // namespace

void VideoOfferMenu::OnCreate() {
    Panel::OnCreate();
    watch->onClick.Add(this, [this] { Watch(); });
}

void VideoOfferMenu::OnEnable() {
    store = CurrentStore();
    // Sets the bar directly, so that it does not climb from where it stood at the last showing.
    progress->SetFillAmount(CurrentOffer().Share());
    OnUpdate();
}

void VideoOfferMenu::OnUpdate() {
    Offer offer = CurrentOffer();
    main->SetValue(offer.text);
    timeLeft->SetValue(ToPrettyString(offer.secondsLeft));
    maximum->SetValue(ToPrettyString(offer.mostSeconds) + " maximum " + std::string(offer.kindOfTime) + " time");
    MoveBar(offer.Share());
    ShowVideoReadiness(*watch);
}

// The bar falls at once and rises gently.
void VideoOfferMenu::MoveBar(float target) {
    // A tween still running would go on writing its own amounts over the new one.
    progressTween.Stop();
    if (progress->FillAmount() >= target) return progress->SetFillAmount(target);
    auto fill = [this](float amount) { progress->SetFillAmount(amount); };
    // Starts from the fill reached so far, so a refresh during a rise does not throw the bar back.
    progressTween = Tween(progress->FillAmount(), target, kFillSeconds).OnUpdate(fill).Start(this);
}

}  // namespace vestiq
