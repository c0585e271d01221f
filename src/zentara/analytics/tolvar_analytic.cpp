/*
 * Turns play events into wire records, collects them in analyticsEvents and hands the whole list
 * to the platform client. SendEvent adds to the list, and both Init and SendEvent empty it through
 * SendStoredEvents. The client's reports come back through the two OnRequest methods, where a
 * batch refused as invalid joins the list again. A session must exist before Init, because sending
 * reads its id.
 */
#include "zentara/analytics/tolvar_analytic.h"

#include "engine/core/random.h"
#include "platform_client/tolvar_platform_client.h"
#include "services/device/device.h"
#include "zentara/analytics/zentara_analytics_controller.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {
namespace {

constexpr ZPLogger kLog("TolvarAnalytic");

OrderedMap DataOf(const PlayEvent& event) {
    OrderedMap data;
    for (const auto& [name, value] : event.parameters) {
        data[name] = std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
    }
    // insert leaves a name that is already there alone, so a parameter wins over a context entry
    // of the same name.
    data.insert(event.context.begin(), event.context.end());
    return data;
}

wire::AnalyticsEvent ToWire(const PlayEvent& event) {
    wire::AnalyticsEvent record;
    record.__set_name(event.name);
    record.__set_data(DataOf(event));
    // Time and replay id are fixed here, so an event that waits in the list keeps both.
    record.__set_timestamp(GetPlatformClient().ServerMilliseconds());
    record.__set_replay_id(NewGuid());
    record.__set_isOffline(!Device().IsNetworkReachable());
    return record;
}

}  // namespace

void TolvarAnalytic::Init() {
    isInitialized = true;
    SendStoredEvents();
    kLog.Log("Initialized");
}

void TolvarAnalytic::SendEvent(const PlayEvent& event) {
    analyticsEvents.push_back(ToWire(event));
    if (!isInitialized)
        kLog.Log(kStoringEvents);
    else if (GetPlatformClient().Initialized())
        SendStoredEvents();
    else
        kLog.Log("Tolvar Platform not initialized yet, storing events to send when Platform initializes");
}

void TolvarAnalytic::OnRequestSucceeded(const RequestReport& request) {
    // Only logs, since SendStoredEvents emptied the list when it handed the batch over.
    for (const auto& event : request.analyticsEvents) {
        kLog.Log("Removing analytic event with name:{}, because event successfully sended", event.name);
    }
}

// The client drops only a batch refused as invalid. It keeps any other and sends it again, so a copy sent from here
// would arrive as well, and one more would join it at each failure.
void TolvarAnalytic::OnRequestFailed(const RequestReport& request) {
    if (request.analyticsEvents.empty()) return;
    if (request.status == RequestStatus::FailedInvalidData) {
        // The batch only joins the list and waits for a later send, so one that is refused again
        // cannot loop.
        analyticsEvents.insert(analyticsEvents.end(), request.analyticsEvents.begin(), request.analyticsEvents.end());
    }
    kLog.LogError("Analytic event/s Request Failed with Status:{}", NameOf(request.status));
}

void TolvarAnalytic::SendStoredEvents() {
    for (auto& event : analyticsEvents) {
        // Stamped at sending, because events queued before the first login had no session yet.
        event.__set_gameSessionID(ZentaraAnalyticsController::CurrentSession().value().id);
        kLog.Log("Sending An Event With Name:{}", event.name);
    }
    GetPlatformClient().TrackAnalyticsEvent(std::exchange(analyticsEvents, {}));
}

}  // namespace vestiq
