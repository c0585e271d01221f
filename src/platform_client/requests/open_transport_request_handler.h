#pragma once

#include "platform_client/requests/request_handler.h"

namespace vestiq {

// Opens the transport, which takes no network traffic.
class OpenTransportRequestHandler final : public RequestHandler {
public:
    explicit OpenTransportRequestHandler(TolvarPlatformClient& client);

private:
    RequestStatus Call(wire::ServiceClient& service) override;
    void LogServiceError(const wire::ServiceError& error) const override;
    void LogFailure(const std::exception& failure) const override;
    void OnRequestCompletedCallback(RequestStatus outcome) override;
};

}  // namespace vestiq
