#pragma once

#include <map>
#include <memory>

#include "services/cloud/general_analytics.h"
#include "services/http/http.h"
#include "services/util/worker.h"

namespace vestiq {

// Posts each event, in order, as the JSON object {name, userId, userProperties, parameters}.
// Without a URL events go nowhere.
class HttpAnalytics final : public IGeneralAnalytics {
public:
    HttpAnalytics() = default;
    HttpAnalytics(std::string url, std::shared_ptr<IHttp> http) : url(std::move(url)), http(std::move(http)) {}
    // Gives the last events a moment to leave.
    ~HttpAnalytics() override;

    void SetUserId(std::string id) override { userId = std::move(id); }
    void SetUserProperty(const std::string& name, std::string value) override { properties[name] = std::move(value); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::string url;
    std::shared_ptr<IHttp> http;
    std::string userId;
    std::map<std::string, std::string> properties;
    std::stop_source quitting;
    std::future<void> lastPost;
    Worker worker;
};

}  // namespace vestiq
