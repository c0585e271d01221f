/*
 * Turns the game's reports into analytics events. Level events get a map built by LevelMap from
 * the level, one measure, the analytics context and the game's own parameters, while custom events
 * carry the game's parameters alone. A completed level can also raise a layer event.
 */
#include "zentara/zentara_event.h"

#include <fmt/core.h>

#include "zentara/analytics/zentara_analytics_controller.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

OrderedMap With(OrderedMap data, const ZentaraEvent::CustomParameters& customParameters) {
    for (const auto& [name, value] : customParameters) data.insert({name, value});
    return data;
}

OrderedMap LevelMap(int level, const char* measure, const auto& value, const ZentaraEvent::CustomParameters& custom) {
    // Level 3 with a score of 120 starts as level "3" and score "120". The context follows, then
    // the custom pairs, and the earlier entry wins: a custom "score" cannot replace the 120.
    OrderedMap data = {{"level", std::to_string(level)}, {measure, fmt::format("{}", value)}};
    for (const auto& entry : ZentaraAnalyticsController::Context()) data.insert(entry);
    return With(std::move(data), custom);
}

}  // namespace

void ZentaraEvent::OnLevelStarted(int currentLevel, int score, const CustomParameters& customParameters) {
    ZentaraAnalyticsController::SendLevelStartedEvent(LevelMap(currentLevel, "score", score, customParameters));
}

void ZentaraEvent::OnLevelCompleted(int completedLevelId, int score, const CustomParameters& customParameters) {
    ZentaraAnalyticsController::SendLevelCompletedEvent(LevelMap(completedLevelId, "score", score, customParameters));
    // Analytics hears of the level first, whether or not an NFT is selected.
    if (GetWalletData().HasSelection()) LayerEvents().levelCompleted.Raise(completedLevelId);
}

void ZentaraEvent::OnLevelFailed(int currentLevel, float levelProgressRatio, const CustomParameters& customParameters) {
    ZentaraAnalyticsController::SendLevelFailedEvent(
        LevelMap(currentLevel, "progression", levelProgressRatio, customParameters));
}

void ZentaraEvent::OnAdStarted() { ZentaraAnalyticsController::SendSessionPausedEvent(); }

void ZentaraEvent::OnAdEnded() { ZentaraAnalyticsController::SendSessionContinuedEvent(); }

void ZentaraEvent::SendCustomEvent(const std::string& eventId, const CustomParameters& customParameters) {
    ZentaraAnalyticsController::SendCustomEvent(eventId, With({}, customParameters));
}

}  // namespace vestiq
