#include "platform_client/tolvar_platform_utils.h"

#include <algorithm>

#include <fmt/format.h>
#include <thrift/TToString.h>

namespace vestiq::TolvarPlatformUtils {

using std::chrono::milliseconds;

DateTime FromMilliseconds(int64_t timestamp) {
    return DateTime(
        milliseconds(std::clamp(timestamp, ToUnixTimeMilliseconds(kMinDate), ToUnixTimeMilliseconds(kMaxDate))));
}

int64_t ToUnixTimeMilliseconds(DateTime date) {
    return std::chrono::floor<milliseconds>(date.time_since_epoch()).count();
}

std::string ToPrettyString(const wire::AnalyticsEvent& event) {
    std::string text =
        fmt::format("[AnalyticsEvent] {} {}:\ntimestamp: {}\noffline: {}\ngameSessionId: {}\n", event.name,
                    event.replay_id, event.timestamp, ToText(event.isOffline), event.gameSessionID);
    for (const auto& [name, value] : event.data) text += fmt::format("\"{}\" : \"{}\"\n", name, value);
    return text;
}

std::string ToPrettyString(const wire::ServiceError& error) {
    std::vector<std::string> fields;
    if (error.__isset.code) fields.push_back("Code: " + NameOf(error.code));
    if (error.__isset.msg) fields.push_back("Msg: " + error.msg);
    if (error.__isset.params) fields.push_back("Params: " + apache::thrift::to_string(error.params));
    return fmt::format("ServiceError({})", fmt::join(fields, ", "));
}

std::string NameOf(wire::ErrorCode::type code) { return wire::to_string(code); }

}  // namespace vestiq::TolvarPlatformUtils
