#include "platform_client/requests/request_handler.h"

#include "platform_client/tolvar_platform_client.h"
#include "platform_client/tolvar_platform_utils.h"
#include "platform_client/transport/service_connection.h"

namespace vestiq {
namespace {

using enum RequestStatus;

constexpr std::chrono::seconds kWatchdogTimeout(30);

const char* Wording(RequestStatus status) {
    constexpr const char* kWordings[] = {"is ready to be sent at",
                                         "is waiting for answer at",
                                         "is completed successfully at",
                                         "is timed out at",
                                         "is failed with invalid data at",
                                         "is failed for unknown reason at",
                                         "is failed because session was expired"};
    return kWordings[static_cast<int>(status)];
}

RequestStatus StatusOf(const wire::ServiceError& error) {
    switch (error.code) {
        case wire::ErrorCode::InvalidSession:
            return FailedSessionExpired;
        case wire::ErrorCode::InvalidCredentials:
        case wire::ErrorCode::InvalidSDKAPIKey:
            return FailedInvalidData;
        default:
            return FailedUnknown;
    }
}

}  // namespace

RequestHandler::RequestHandler(TolvarPlatformClient& client, const std::string& className)
    : client(client), log(client.GetLog()), className(className), name("Tolvar.Platform.RequestHandlers." + className) {
    SetRequestStatus(ReadyToSend);
}

void RequestHandler::SendRequest(const std::stop_token& closing) {
    SetRequestStatus(WaitingForAnswer);
    try {
        SetRequestStatus(CallUnderWatch(closing));
    } catch (const wire::ServiceError& error) {
        SetRequestStatus(StatusOf(error));
        LogServiceError(error);
    } catch (const std::exception& failure) {
        SetRequestStatus(FailedUnknown);
        LogFailure(failure);
    }
    OnRequestCompletedCallback(status);
}

void RequestHandler::SetRequestStatus(RequestStatus value) {
    log("{} {}: {}", name, Wording(value), client.ServerMilliseconds());
    status = value;
}

void RequestHandler::LogServiceError(const wire::ServiceError& error) const {
    log("{} Failed with orvane error: {} - {}", className, error.msg, TolvarPlatformUtils::NameOf(error.code));
}

void RequestHandler::LogFailure(const std::exception& failure) const {
    log("{} Failed with unknown error. Exception: {}", className, failure.what());
}

std::string RequestHandler::SessionId() const { return client.LoginResponse().sessionID; }

// The watchdog has ended by the time this returns, so the attempt's own status is always the last one stored.
RequestStatus RequestHandler::CallUnderWatch(const std::stop_token& closing) {
    std::shared_ptr<ServiceConnection> connection = client.ZPClient();
    if (!connection) throw std::runtime_error("the client is closed");

    std::stop_source call;
    std::stop_callback cancelOnClose(closing, [&call] { call.request_stop(); });
    std::jthread watchdog([this, call](const std::stop_token& answered) { Watch(answered, call); });
    RequestStatus outcome = FailedUnknown;
    connection->Use(call.get_token(), [&](wire::ServiceClient& service) { outcome = Call(service); });
    return outcome;
}

void RequestHandler::Watch(const std::stop_token& answered, std::stop_source call) {
    if (!client.GetSleeper().Sleep(kWatchdogTimeout, answered)) return;
    SetRequestStatus(FailedTimeOut);
    log("Request Cancelled");
    call.request_stop();
}

}  // namespace vestiq
