#pragma once

#include <string>
#include <vector>

#include "platform_client/wire/partner_types.h"

namespace vestiq {

enum class RequestStatus {
    ReadyToSend,
    WaitingForAnswer,
    SuccessCompleted,
    FailedTimeOut,
    FailedInvalidData,
    FailedUnknown,
    FailedSessionExpired,
};

inline const char* NameOf(RequestStatus status) {
    constexpr const char* kNames[] = {"ReadyToSend",       "WaitingForAnswer", "SuccessCompleted",    "FailedTimeOut",
                                      "FailedInvalidData", "FailedUnknown",    "FailedSessionExpired"};
    return kNames[static_cast<int>(status)];
}

// A request as it was at the end of an attempt. Unlike the request, it can be taken to another thread.
struct RequestReport {
    std::string name;
    RequestStatus status;
    // Empty unless the request is a batch of analytics events.
    std::vector<wire::AnalyticsEvent> analyticsEvents;
};

}  // namespace vestiq
