#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "simulation/ports/onboarding_event.h"
#include "simulation/ports/port.h"

namespace vestiq {

class ICustomerAppearance;

// The tutorial's steps that features wait for. Each stands for the step class of its name: Thief for OnboardingThief.
enum class Lesson {
    MapIntro,
    Camera,
    UpgradeTill,
    UpgradeManager,
    UnlockTill,
    UnlockItem,
    ChangeItem,
    UpgradeItem,
    Thief,
    VIP,
    Boost,
    Marketing,
    ManagerBoost,
    Trends,
    Upgrades,
    Prestige,
    NewStoreIntro
};

// The tutorial. Without one, every lesson counts as learnt.
class IOnboarding {
public:
    virtual ~IOnboarding() = default;

    virtual void SendEvent(OnboardingEvent) {}

    virtual bool IsComplete(Lesson) const { return true; }
    // By a step's completion name, such as "customers".
    virtual bool IsComplete(std::string_view) const { return true; }
    virtual bool IsActive(Lesson) const { return false; }
    bool CanUnlockStores() const { return IsComplete(Lesson::Trends); }

    // Gems skip an item's research for nothing while its level is below this.
    virtual double FreeItemUpgradeSkips() const { return 0; }
    // Whether the first store's manager waits for the tutorial's word to start working.
    virtual bool StartsFirstManager() const { return false; }

    // The staged thief or VIP has picked up its item, and stays there. ThiefFocus or VIPFocus follows.
    virtual void SetThief(Ref<ICustomerAppearance>) {}
    virtual void SetVIP(Ref<ICustomerAppearance>) {}
    // False while the thief lesson runs and has not shown its thief yet.
    virtual bool CanArrest() const { return true; }

    // The text kept under "onboarding". Nothing leaves the stored one as it is.
    virtual std::optional<std::string> Serialize() const { return std::nullopt; }
    virtual void Deserialize(const std::string&) {}
};

}  // namespace vestiq
