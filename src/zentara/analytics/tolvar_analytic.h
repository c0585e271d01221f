#pragma once

#include "platform_client/requests/request_status.h"
#include "zentara/analytics/analytic.h"

namespace vestiq {

// Sends events to the partner's back end.
class TolvarAnalytic final : public IAnalytic {
public:
    void Init() override;
    void SendEvent(const PlayEvent& event) override;

    static void OnRequestSucceeded(const RequestReport& request);
    // The events of a batch that the client has dropped go out again with the next one.
    void OnRequestFailed(const RequestReport& request);

private:
    void SendStoredEvents();

    std::vector<wire::AnalyticsEvent> analyticsEvents;
};

}  // namespace vestiq
