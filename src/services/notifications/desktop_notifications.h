#pragma once

#include <vector>

#include "services/notifications/local_notifications.h"

namespace vestiq {

// Shows notifications on the desktop. The desktop cannot schedule them, so they wait here for ShowDue.
class DesktopNotifications final : public ILocalNotifications {
public:
    explicit DesktopNotifications(std::string applicationName) : applicationName(std::move(applicationName)) {}
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& /*channel*/) override {}
    void Send(const LocalNotification& notification) override { scheduled.push_back(notification); }
    void CancelDisplayed() override;
    void CancelScheduled() override { scheduled.clear(); }

    void ShowDue(DateTime now);

private:
    void Show(const LocalNotification& notification);

    std::string applicationName;
    std::vector<LocalNotification> scheduled;
    std::vector<void*> displayed;
    bool warned = false;
};

}  // namespace vestiq
