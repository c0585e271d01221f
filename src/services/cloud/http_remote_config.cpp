/*
 * Fetches a JSON object of flags and keeps its booleans apart in `fetched`. GetValue looks in
 * `active` and then in `defaults`, so a fetch by itself changes no value that is read.
 */
#include "services/cloud/http_remote_config.h"

#include <nlohmann/json.hpp>

#include "services/http/http_call.h"

namespace vestiq {

Task<void> HttpRemoteConfig::Fetch() {
    HttpResponse response = co_await vestiq::Fetch({.url = url, .mostBytes = 64 << 10});
    // With exceptions off, bad JSON gives a discarded value, which is not an object. The fetch
    // then ends with the earlier `fetched` untouched.
    auto document = nlohmann::json::parse(response.body, nullptr, false);
    if (!response.Succeeded() || !document.is_object()) co_return;
    fetched.clear();
    for (const auto& [name, value] : document.items()) {
        if (value.is_boolean()) fetched[name] = value.get<bool>();
    }
}

IRemoteConfig::Value HttpRemoteConfig::GetValue(const std::string& name) const {
    if (active.contains(name)) return {active.at(name), Value::Source::Remote};
    if (defaults.contains(name)) return {defaults.at(name), Value::Source::Default};
    return {};
}

}  // namespace vestiq
