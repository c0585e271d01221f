/*
 * Defines the data of a local notification and the calls through which the game queues one and
 * takes back those shown or still waiting.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace vestiq {

struct NotificationChannel {
    enum class Importance { Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    std::string channel;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // DesktopNotifications shows it at the first ShowDue at or after this time, so a past time is
    // due at once.
    DateTime fireTime;
};

// The system's notification area.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void CancelDisplayed() = 0;
    virtual void CancelScheduled() = 0;
};

}  // namespace vestiq
