#pragma once

#include <atomic>
#include <stop_token>

#include "platform_client/client_log.h"
#include "platform_client/requests/request_status.h"

namespace vestiq {

class TolvarPlatformClient;

namespace wire {
class ServiceClient;
}

// One call to the back end, with its status and its watchdog.
class RequestHandler {
public:
    virtual ~RequestHandler() = default;

    // Makes one attempt and runs the completion callback. Every failure ends in a status; `closing` cuts it short.
    void SendRequest(const std::stop_token& closing);

    RequestStatus Status() const { return status; }
    void SetRequestStatus(RequestStatus value);
    virtual RequestReport Report() const { return {name, status}; }

protected:
    RequestHandler(TolvarPlatformClient& client, const std::string& className);

    // Gives the status that the answer earns.
    virtual RequestStatus Call(wire::ServiceClient& service) = 0;
    virtual void LogServiceError(const wire::ServiceError& error) const;
    virtual void LogFailure(const std::exception& failure) const;
    virtual void OnRequestCompletedCallback(RequestStatus outcome) = 0;

    std::string SessionId() const;

    TolvarPlatformClient& client;
    ClientLog log;

private:
    RequestStatus CallUnderWatch(const std::stop_token& closing);
    void Watch(const std::stop_token& answered, std::stop_source call);

    std::string className;
    std::string name;
    std::atomic<RequestStatus> status;
};

}  // namespace vestiq
