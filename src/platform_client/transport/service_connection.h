#pragma once

#include <mutex>

#include "platform_client/transport/partner_protocol.h"
#include "platform_client/transport/tolvar_http_transport.h"
#include "platform_client/wire/Service.h"

namespace vestiq {

// The generated client over its protocol and transport, lent to one call at a time.
class ServiceConnection {
public:
    explicit ServiceConnection(std::shared_ptr<TolvarHttpTransport> transport)
        : transport(transport), client(std::make_shared<PartnerProtocol>(transport)) {}

    void Use(std::stop_token cancel, const std::function<void(wire::ServiceClient&)>& call) {
        std::scoped_lock lock(inUse);
        transport->BeginCall(std::move(cancel));
        call(client);
    }

private:
    std::mutex inUse;
    std::shared_ptr<TolvarHttpTransport> transport;
    wire::ServiceClient client;
};

}  // namespace vestiq
