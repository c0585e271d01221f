#include "tutorial_shop/reports/analytics.h"

#include <climits>

#include "engine/core/services.h"
#include "services/settings/settings.h"
#include "zentara/analytics/zentara_analytics_controller.h"
#include "zentara/zentara_event.h"

namespace vestiq {
namespace {

constexpr const char* kLevelKey = "AnalyticsLevel";

}  // namespace

void Analytics::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    Services::Bind<IAnalytics>(this);
    level = Settings().GetInt(kLevelKey);
}

void Analytics::OnShowRewardedVideo(const std::string& /*placement*/) {
    ZentaraAnalyticsController::SendSessionPausedEvent();
}

void Analytics::OnCloseRewardedVideo(const std::string& /*placement*/) {
    ZentaraAnalyticsController::SendSessionContinuedEvent();
}

void Analytics::Save() { Settings().SetInt(kLevelKey, level); }

// The counter is read twice, so that levels which overlap still complete with numbers of their own.
Routine Analytics::DoLevelUp() {
    ZentaraEvent::OnLevelStarted(level, 0);
    co_await Seconds(1);
    int completed = level;
    if (level < INT_MAX) ++level;
    ZentaraEvent::OnLevelCompleted(completed, 0);
}

}  // namespace vestiq
