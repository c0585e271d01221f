#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "platform_client/wire/partner_types.h"

namespace vestiq::TolvarPlatformUtils {

// Stops at the ends of the calendar.
DateTime FromMilliseconds(int64_t timestamp);
int64_t ToUnixTimeMilliseconds(DateTime date);

std::string ToPrettyString(const wire::AnalyticsEvent& event);
std::string ToPrettyString(const wire::ServiceError& error);
std::string NameOf(wire::ErrorCode::type code);

// As the partner's records and logs spell a flag.
inline const char* ToText(bool flag) { return flag ? "True" : "False"; }

}  // namespace vestiq::TolvarPlatformUtils
