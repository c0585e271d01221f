#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "services/adverts/adverts.h"

namespace vestiq {

// The adverts of a desktop: a few seconds of the game's own. A screen shows them; this keeps the time.
class HouseAdverts : public Component, public IAdverts {
public:
    static constexpr float kSeconds = 5;

    // Set to make the next request of that kind fail.
    std::optional<AdvertError> failInitialisation;
    std::optional<AdvertError> failLoad;
    std::optional<AdvertError> failShow;

    Event<> began;
    Event<> ended;
    float SecondsLeft() const { return secondsLeft; }
    void Skip() { skipped = true; }

    void Initialize(const std::string& gameId, bool testMode, Ref<IAdvertListener> listener) override;
    void Load(const std::string& adUnit, Ref<IAdvertListener> listener) override;
    void Show(const std::string& adUnit, Ref<IAdvertListener> listener) override;

    // It is there before those who ask for it.
    int Order() const override { return -1; }

private:
    void OnCreate() override;
    Routine DoInitialize(Ref<IAdvertListener> listener);
    Routine DoLoad(std::string adUnit, Ref<IAdvertListener> listener);
    Routine DoShow(std::string adUnit, Ref<IAdvertListener> listener);

    float secondsLeft = 0;
    bool loaded = false;
    bool skipped = false;
};

}  // namespace vestiq
