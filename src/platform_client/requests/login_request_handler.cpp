#include "platform_client/requests/login_request_handler.h"

#include "platform_client/tolvar_platform_client.h"
#include "platform_client/tolvar_platform_utils.h"
#include "platform_client/wire/Service.h"

namespace vestiq {

LoginRequestHandler::LoginRequestHandler(TolvarPlatformClient& client, const wire::LoginRequest& request)
    : RequestHandler(client, "LoginRequestHandler"), request(request) {}

RequestStatus LoginRequestHandler::Call(wire::ServiceClient& service) {
    log("[LOGIN] Attempting Login.");
    wire::LoginResponse response;
    service.login(response, request);
    client.SetLoginResponse(response);
    log("[LOGIN] Login Succeeded. User: {}, new: {}", response.zpUserID, TolvarPlatformUtils::ToText(response.newUser));
    return RequestStatus::SuccessCompleted;
}

void LoginRequestHandler::LogServiceError(const wire::ServiceError& error) const {
    log("[LOGIN] Login Failed with OrvaneError: {}", TolvarPlatformUtils::ToPrettyString(error));
}

void LoginRequestHandler::LogFailure(const std::exception& failure) const {
    log("[LOGIN] Login Failed with unknown error. Exception: {}", failure.what());
}

void LoginRequestHandler::OnRequestCompletedCallback(RequestStatus outcome) { client.OnLoginRequestCompleted(outcome); }

}  // namespace vestiq
