#include "platform_client/requests/open_transport_request_handler.h"

#include "platform_client/tolvar_platform_client.h"
#include "platform_client/tolvar_platform_utils.h"
#include "platform_client/wire/Service.h"

namespace vestiq {

OpenTransportRequestHandler::OpenTransportRequestHandler(TolvarPlatformClient& client)
    : RequestHandler(client, "OpenTransportRequestHandler") {}

RequestStatus OpenTransportRequestHandler::Call(wire::ServiceClient& service) {
    service.getOutputProtocol()->getTransport()->open();
    log("Open Transport Request Success");
    return RequestStatus::SuccessCompleted;
}

void OpenTransportRequestHandler::LogServiceError(const wire::ServiceError& error) const {
    log("Open Transport Request Failed with {}.", TolvarPlatformUtils::ToPrettyString(error));
}

void OpenTransportRequestHandler::LogFailure(const std::exception& failure) const {
    log("Open Transport Request Failed. Exception:{}", failure.what());
}

void OpenTransportRequestHandler::OnRequestCompletedCallback(RequestStatus outcome) {
    bool success = outcome == RequestStatus::SuccessCompleted;
    log("Platform Core {}", success ? "Initialized" : "Initialization failed.");
    log("OnRequestCompletedCallback is called with {}", TolvarPlatformUtils::ToText(success));
    client.OnOpenTransportCompleted(success);
}

}  // namespace vestiq
