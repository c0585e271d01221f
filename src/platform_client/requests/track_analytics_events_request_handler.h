#pragma once

#include <mutex>
#include <span>

#include "platform_client/requests/request_handler.h"

namespace vestiq {

// Sends one batch of analytics events.
class TrackAnalyticsEventsRequestHandler final : public RequestHandler {
public:
    static constexpr size_t kMaxAnalyticsEventBatchCount = 10;

    explicit TrackAnalyticsEventsRequestHandler(TolvarPlatformClient& client);

    // Takes as many from the front of `events` as there is room for, unless the batch has left.
    void TopUp(std::span<const wire::AnalyticsEvent>& events);
    std::vector<wire::AnalyticsEvent> AnalyticsEvents() const;
    RequestReport Report() const override;

private:
    RequestStatus Call(wire::ServiceClient& service) override;
    void LogServiceError(const wire::ServiceError& error) const override;
    void LogFailure(const std::exception& failure) const override;
    void OnRequestCompletedCallback(RequestStatus outcome) override;

    mutable std::mutex mutex;
    std::vector<wire::AnalyticsEvent> analyticsEvents;
};

}  // namespace vestiq
