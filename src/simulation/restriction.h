#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace vestiq {

// Keeps a panel or a feature shut while a tutorial step or a full-screen panel holds certain flags.
class Restriction : public Component {
public:
    enum Flag : uint32_t {
        None = 0,
        OnboardingStep = 1,
        OnboardingModal = 2,
        OnboardingUnlockTill = 4,
        OnboardingChangeItem = 8,
        OnboardingPrestige = 16,
        OnboardingUpgrades = 32,
        OnboardingUpgradeItem = 64,
        OnboardingTrends = 128,
        OnboardingNewStoreIntro = 256,
        FullScreenUI = 65536,
    };
    // Flags joined with |.
    using Mask = uint32_t;

    // Held by this element while it is enabled.
    Mask flags = None;
    // Another element that holds one of these blocks this one, unless it also holds one of the permissions.
    Mask restrictions = None;
    Mask permissions = None;

    // Whether this element is blocked now. It never blocks itself.
    bool Get() const;
    static bool Get(Mask restriction, Mask permission);
    // False for an object that has no restriction.
    static bool Blocks(Ref<Object> object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vestiq
