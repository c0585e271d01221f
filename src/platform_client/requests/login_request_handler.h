#pragma once

#include "platform_client/requests/request_handler.h"

namespace vestiq {

// Logs in, and gives the client its session.
class LoginRequestHandler final : public RequestHandler {
public:
    LoginRequestHandler(TolvarPlatformClient& client, const wire::LoginRequest& request);

private:
    RequestStatus Call(wire::ServiceClient& service) override;
    void LogServiceError(const wire::ServiceError& error) const override;
    void LogFailure(const std::exception& failure) const override;
    void OnRequestCompletedCallback(RequestStatus outcome) override;

    wire::LoginRequest request;
};

}  // namespace vestiq
