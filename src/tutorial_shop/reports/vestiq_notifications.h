#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "engine/scene/object.h"
#include "simulation/ports/announcements.h"

namespace vestiq {

// Passes announcements on to the notification queue, unless one of the same category is due sooner.
class VestiqNotifications : public Component, public IAnnouncements {
public:
    struct Notification {
        std::string category;
        std::string message;
        DateTime date;
    };

    void Add(const std::string& category, const std::string& key, const std::string& message, double seconds) override;
    void Remove(const std::string& key) override;

private:
    void OnCreate() override;
    void OnBackground() override { ForgetPast(); }
    void OnForeground() override { notifications.clear(); }
    void ForgetPast();

    std::map<std::string, Notification> notifications;
};

}  // namespace vestiq
