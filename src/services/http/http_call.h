#pragma once

#include <atomic>
#include <thread>

#include "engine/routines/routine.h"
#include "services/http/http.h"

namespace vestiq {

// A request under way on a thread of its own, through the provided IHttp. Destroying it cancels the request.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);

    bool IsDone() const { return done; }
    // Only once it is done.
    HttpResponse& Response() { return response; }

private:
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread worker;
};

// For a routine to await: looks for the answer once a frame.
Task<HttpResponse> Fetch(HttpRequest request);

}  // namespace vestiq
