/*
 * Turns each event into JSON at once and hands the post to a worker, so the caller does not wait
 * for the network. The user id and properties are those of the moment of logging, and later
 * changes do not reach events already handed over.
 */
#include "services/cloud/http_analytics.h"

#include <nlohmann/json.hpp>

namespace vestiq {
namespace {

using nlohmann::ordered_json;

constexpr std::chrono::milliseconds kTimeToFinishAtQuit(250);

ordered_json ToJson(const std::vector<AnalyticsParameter>& parameters) {
    auto members = ordered_json::object();
    // The visit keeps the type, so an integer stays a JSON number and is not turned into text.
    for (const auto& [name, value] : parameters) std::visit([&](const auto& plain) { members[name] = plain; }, value);
    return members;
}

}  // namespace

HttpAnalytics::~HttpAnalytics() {
    // Waits for the last post at most a quarter of a second, then asks whatever still runs to
    // stop.
    if (lastPost.valid()) lastPost.wait_for(kTimeToFinishAtQuit);
    quitting.request_stop();
}

void HttpAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (url.empty()) return;
    ordered_json event = {
        {"name", name}, {"userId", userId}, {"userProperties", properties}, {"parameters", ToJson(parameters)}};
    HttpRequest request = {.method = "POST",
                           .url = url,
                           .headers = {"Content-Type: application/json"},
                           .body = event.dump(-1, ' ', false, ordered_json::error_handler_t::replace)};
    // The task reaches `http` and `quitting` through `this`. The worker is declared after both and
    // so is destroyed before them.
    lastPost = worker.Run([this, request = std::move(request)] { http->Fetch(request, quitting.get_token()); });
}

}  // namespace vestiq
