/*
 * Holds what the panels share: closing, access to the current store and the state of a video
 * button.
 */
#include "presentation/dialogs/panel.h"

#include "simulation/business.h"
#include "simulation/ports/advertising.h"

namespace vestiq {

void Panel::OnCreate() {
    // Close() is virtual, so both buttons also run whatever a derived panel adds to it.
    for (const auto& button : {close, bg}) button->onClick.Add(this, [this] { Close(); });
}

Ref<Store> Panel::CurrentStore() { return Singleton::Get<Business>()->CurrentStore(); }

void ShowVideoReadiness(Button& watch) {
    watch.interactable = Port<IAdvertising>().CanShowRewardedVideo();
    watch.Label()->SetValue(watch.interactable ? "Watch" : "Loading Video");
}

}  // namespace vestiq
