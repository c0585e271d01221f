#pragma once

#include <future>
#include <optional>
#include <string>

#include "simulation/save/persistence.h"

namespace vestiq {

// A save whose records were taken on the engine thread, and whose text is written up on another while the game plays
// on. It reaches the settings with the tutorial's progress taken at the same moment.
class PendingSave {
public:
    PendingSave() = default;
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;
    // Waits for the text, and forgets it.
    ~PendingSave() { Drop(); }

    void Begin(BusinessPersistence save, std::optional<std::string> onboarding);
    bool IsUnderWay() const { return text.valid(); }
    // Puts both texts in the settings, once the save's is ready, for a flush to store.
    void Put();
    // For a newer save, which makes this one needless.
    void Drop();

private:
    std::future<std::string> text;
    std::optional<std::string> onboarding;
};

}  // namespace vestiq
