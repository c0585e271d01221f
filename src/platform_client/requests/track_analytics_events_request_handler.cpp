#include "platform_client/requests/track_analytics_events_request_handler.h"

#include "engine/core/type_name.h"
#include "platform_client/tolvar_platform_client.h"
#include "platform_client/tolvar_platform_utils.h"
#include "platform_client/wire/Service.h"

namespace vestiq {

TrackAnalyticsEventsRequestHandler::TrackAnalyticsEventsRequestHandler(TolvarPlatformClient& client)
    : RequestHandler(client, "TrackAnalyticsEventsRequestHandler") {}

// A send changes the status before it reads the events, so an event that gets in here is in the message.
void TrackAnalyticsEventsRequestHandler::TopUp(std::span<const wire::AnalyticsEvent>& events) {
    std::scoped_lock lock(mutex);
    if (Status() != RequestStatus::ReadyToSend) return;
    auto taken = events.first(std::min(events.size(), kMaxAnalyticsEventBatchCount - analyticsEvents.size()));
    analyticsEvents.insert(analyticsEvents.end(), taken.begin(), taken.end());
    events = events.subspan(taken.size());
}

std::vector<wire::AnalyticsEvent> TrackAnalyticsEventsRequestHandler::AnalyticsEvents() const {
    std::scoped_lock lock(mutex);
    return analyticsEvents;
}

RequestReport TrackAnalyticsEventsRequestHandler::Report() const {
    RequestReport report = RequestHandler::Report();
    report.analyticsEvents = AnalyticsEvents();
    return report;
}

RequestStatus TrackAnalyticsEventsRequestHandler::Call(wire::ServiceClient& service) {
    log("Sending A Batch Of Analytics Events");
    bool accepted = service.trackEvents(SessionId(), AnalyticsEvents());
    log("Track Request {}", accepted ? "Success" : "Failed");
    return accepted ? RequestStatus::SuccessCompleted : RequestStatus::FailedUnknown;
}

void TrackAnalyticsEventsRequestHandler::LogServiceError(const wire::ServiceError& error) const {
    log("Track Failed with {}", TolvarPlatformUtils::ToPrettyString(error));
}

void TrackAnalyticsEventsRequestHandler::LogFailure(const std::exception& failure) const {
    log("[TRACK ANALYTICS EVENTS] Failed with unknown reason. Exception: {0}, ToString: {1}: {0}", failure.what(),
        TypeName(typeid(failure)));
}

void TrackAnalyticsEventsRequestHandler::OnRequestCompletedCallback(RequestStatus outcome) {
    std::string lines;
    for (const auto& event : AnalyticsEvents()) {
        lines += "[TrackAnalyticsEvent Result] " + TolvarPlatformUtils::ToPrettyString(event) + "\n";
    }
    log("[TrackAnalyticsEvent Result] [{}]{}", outcome == RequestStatus::SuccessCompleted ? "SUCCESS" : "FAIL", lines);
}

}  // namespace vestiq
