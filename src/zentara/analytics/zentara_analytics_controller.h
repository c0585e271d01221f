#pragma once

#include <optional>

#include "platform_client/wire/ordered_map.h"
#include "zentara/analytics/session_data.h"
#include "zentara/controller.h"

namespace vestiq {

// Keeps the play session and the play time, and sends every event to both analytics sinks. Events wait for the first
// login, and go nowhere while the layer is off.
class ZentaraAnalyticsController : public IController, public ILifecycle {
public:
    void Init() override;
    void Dispose() override;
    void OnPause(bool paused) override { paused ? SendSessionPausedEvent() : SendSessionContinuedEvent(); }
    void OnLayerQuit() override { SendSessionEndedEvent(); }

    // Before the first login there is no session, and these are ignored.
    static void SendSessionPausedEvent();
    static void SendSessionContinuedEvent();
    static void SendSessionEndedEvent();

    static void SendLevelStartedEvent(const OrderedMap& data);
    static void SendLevelFailedEvent(const OrderedMap& data);
    static void SendLevelCompletedEvent(const OrderedMap& data);
    static void SendCustomEvent(const std::string& eventName, const OrderedMap& data);

    static const std::optional<SessionData>& CurrentSession();
    // The wallet, its selected NFT and the play time, as session and level events carry them.
    static OrderedMap Context();

private:
    void Subscribe();
};

}  // namespace vestiq
