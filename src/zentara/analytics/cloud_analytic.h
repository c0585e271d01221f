#pragma once

#include "zentara/analytics/analytic.h"

namespace vestiq {

// Sends events to the general analytics service.
class CloudAnalytic final : public IAnalytic {
public:
    void Init() override;
    void SendEvent(const PlayEvent& event) override;

private:
    void SendStoredEvents();

    std::vector<PlayEvent> analyticsEvents;
};

}  // namespace vestiq
