/*
 * Passes events on to the general analytics service, through a queue that holds them until Init
 * has run. Later events take the same queue and are sent at once.
 */
#include "zentara/analytics/cloud_analytic.h"

#include "engine/core/application.h"
#include "engine/core/services.h"
#include "platform_client/tolvar_platform_client.h"
#include "services/cloud/http_analytics.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

constexpr ZPLogger kLog("CloudAnalytic");

IGeneralAnalytics& Service() { return Services::GetOr<IGeneralAnalytics, HttpAnalytics>(); }

}  // namespace

void CloudAnalytic::Init() {
    Service().SetUserId(GetPlatformClient().LoginResponse().zpUserID);
    Service().SetUserProperty("zentara_version", kZentaraVersion);
    Service().SetUserProperty("zentara_app_version", GetApplication().version);
    isInitialized = true;
    // Comes after the user id and the properties, so that they are set before any stored event is
    // logged.
    SendStoredEvents();
    kLog.Log("Initialized");
}

void CloudAnalytic::SendEvent(const PlayEvent& event) {
    analyticsEvents.push_back(event);
    if (isInitialized)
        SendStoredEvents();
    else
        kLog.Log(kStoringEvents);
}

void CloudAnalytic::SendStoredEvents() {
    // The queue is emptied before the loop, so an event added during it cannot disturb the
    // iteration.
    for (const PlayEvent& event : std::exchange(analyticsEvents, {})) {
        Service().LogEvent(event.name, event.parameters);
        kLog.Log("Sending An Event With Id:{}", event.name);
    }
}

}  // namespace vestiq
