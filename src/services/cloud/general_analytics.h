#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vestiq {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t> value;
};

// The maker's own analytics service. It never says whether an event arrived.
class IGeneralAnalytics {
public:
    virtual ~IGeneralAnalytics() = default;

    virtual void SetUserId(std::string id) = 0;
    virtual void SetUserProperty(const std::string& name, std::string value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace vestiq
