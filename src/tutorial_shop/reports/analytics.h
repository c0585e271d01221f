#pragma once

#include <map>
#include <string>
#include <variant>

#include "framework/singleton.h"
#include "simulation/ports/analytics.h"

namespace vestiq {

class OnboardingStep;

// Hears of all that the player does. Each step forward counts as one level for the partner layer, and an advert pauses
// the partner's play session. The hooks that do nothing are where a general analytics service would be fed.
class Analytics : public Singleton, public IAnalytics {
public:
    void OnUnlockStore(Ref<Store>) override { LevelUp(); }
    void OnUnlockTill(Ref<Till>) override { LevelUp(); }
    void OnUnlockItem(Ref<Item>) override { LevelUp(); }
    void OnUpgradeItem(Ref<Item>, int /*newLevel*/) override { LevelUp(); }
    void OnPrestige(Ref<Store>) override { LevelUp(); }
    void LevelUp() { StartRoutine(DoLevelUp()); }

    void OnShowRewardedVideo(const std::string& placement);
    void OnFinishRewardedVideo(const std::string& /*placement*/) {}
    void OnCloseRewardedVideo(const std::string& placement);

    void OnIAP(const std::string& /*productId*/, const std::string& /*category*/,
               const std::string& /*isoCurrencyCode*/, double /*price*/) {}
    void OnCompleteOnboardingStep(const OnboardingStep& /*step*/) {}
    void LogEvent(const std::string& /*name*/, const std::map<std::string, std::variant<std::string, double>>&) {}

    void Save() override;

private:
    void Register() override;
    Routine DoLevelUp();

    int level = 0;
};

}  // namespace vestiq
