/*
 * Writes a save's text on another thread, then hands it to the settings with the tutorial's text.
 * Begin starts the work, and Put or Drop ends it, either of them blocking until the text is done.
 */
#include "simulation/save/pending_save.h"

#include <utility>

#include "services/settings/settings.h"
#include "simulation/save/stored_save.h"

namespace vestiq {

void PendingSave::Begin(BusinessPersistence save, std::optional<std::string> onboardingText) {
    Drop();
    text = std::async(std::launch::async, [save = std::move(save)]() mutable { return ToSaveText(std::move(save)); });
    onboarding = std::move(onboardingText);
}

void PendingSave::Put() {
    if (!IsUnderWay()) return;
    // The call to get() rethrows what the writing threw and leaves the future invalid, so a second
    // Put does nothing until the next Begin.
    Settings().SetString(kSaveKey, text.get());
    if (onboarding) Settings().SetString(kOnboardingKey, *std::exchange(onboarding, std::nullopt));
}

void PendingSave::Drop() {
    if (IsUnderWay()) text.wait();
    text = {};
    onboarding.reset();
}

}  // namespace vestiq
