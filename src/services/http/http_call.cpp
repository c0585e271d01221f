/*
 * Runs a blocking request on a thread while a routine waits frame by frame. The response is
 * written before done is set and must be read only afterwards, which keeps the two threads apart.
 */
#include "services/http/http_call.h"

#include "engine/core/services.h"

namespace vestiq {

HttpCall::HttpCall(HttpRequest request) {
    auto http = Services::Share<IHttp>();
    if (!http) {
        response = {HttpResponse::Failure::Network, "there is no network service"};
        done = true;
        return;
    }
    // The worker is the last member, so it is destroyed first: that requests the stop and joins
    // the thread while response and done still exist.
    worker = std::jthread([this, http, request = std::move(request)](std::stop_token cancel) {
        response = http->Fetch(request, std::move(cancel));
        done = true;
    });
}

Task<HttpResponse> Fetch(HttpRequest request) {
    HttpCall call(std::move(request));
    while (!call.IsDone()) co_await NextFrame();
    co_return std::move(call.Response());
}

}  // namespace vestiq
