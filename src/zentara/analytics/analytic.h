#pragma once

#include "platform_client/wire/ordered_map.h"
#include "services/cloud/general_analytics.h"

namespace vestiq {

namespace EventKeys {

inline constexpr char kSessionStarted[] = "SDKSession_Start";
inline constexpr char kSessionPaused[] = "SDKSession_Pause";
inline constexpr char kSessionContinued[] = "SDKSession_Continue";
inline constexpr char kSessionEnded[] = "SDKSession_End";
inline constexpr char kLevelStarted[] = "Level_Start";
inline constexpr char kLevelFailed[] = "Level_Failed";
inline constexpr char kLevelCompleted[] = "Level_Completed";
inline constexpr char kWalletConnected[] = "Wallet_Connected";
inline constexpr char kWalletDisconnected[] = "Wallet_Disconnected";

}  // namespace EventKeys

struct PlayEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    // For the partner's back end only, after the parameters.
    OrderedMap context;
};

// A destination of events. It holds them back while it is not initialised.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual void Init() = 0;
    virtual void SendEvent(const PlayEvent& event) = 0;
    void Dispose() { isInitialized = false; }

protected:
    static constexpr char kStoringEvents[] =
        "Zentara SDK is not initialized yet, storing events to send when SDK initializes";

    bool isInitialized = false;
};

}  // namespace vestiq
