#pragma once

#include "framework/singleton.h"
#include "simulation/ports/onboarding.h"
#include "tutorial_shop/tutorial/onboarding_data_object.h"
#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

// Directs the tutorial: each frame it turns the state of the business into events for its steps, which are its
// children. Their order is their identity in the save, so new ones go at the end.
class Onboarding : public Singleton, public IOnboarding {
public:
    using Event = OnboardingEvent;

    Record<OnboardingDataObject> data;
    Ref<Business> business;

    void SendEvent(Event e) override;

    bool IsComplete(Lesson lesson) const override;
    bool IsComplete(std::string_view completion) const override;
    bool IsActive(Lesson lesson) const override;
    // The step of that class while it runs.
    template <class T>
    Ref<T> GetStep() const {
        return GetInChildren<T>();
    }
    const std::vector<Ref<OnboardingStep>>& Steps() const { return steps; }
    // Since the latest step that was completed with a date.
    double GetSecondsSinceLastStep() const;
    // A finger is down, or came down or lifted a moment ago: a tap may be on its way to what is on the screen now.
    bool IsPlayerBusy() const;

    double FreeItemUpgradeSkips() const override { return data->freeItemUpgradeSkips; }
    bool StartsFirstManager() const override { return true; }
    void SetThief(Ref<ICustomerAppearance> figure) override;
    void SetVIP(Ref<ICustomerAppearance> figure) override;
    bool CanArrest() const override;

    std::optional<std::string> Serialize() const override;
    // Replays what each completed step left behind. A text that cannot be read is kept aside, and the lessons
    // begin again, but for the one that gives gems.
    void Deserialize(const std::string& text) override;

private:
    void Register() override;
    void OnStart() override { StartRoutine(Prewarm()); }
    void OnUpdate() override;
    Routine Prewarm();
    void SendIf(bool condition, Event e);
    void ReadFirstStore(const Store& store);
    void ReadMilestones(const Store& store);
    Ref<OnboardingStep> Find(Lesson lesson) const;

    std::vector<Ref<OnboardingStep>> steps;
    // In real seconds.
    double lastTouch = -1e9;
};

}  // namespace vestiq
