/*
 * Records registered channels and scheduled notifications in memory, so a test can read what would
 * be shown.
 */
#pragma once

#include <vector>

#include "services/notifications/local_notifications.h"

namespace vestiq {

struct FakeNotifications : ILocalNotifications {
    std::vector<std::string> channels;
    std::vector<LocalNotification> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel.id); }
    void Send(const LocalNotification& notification) override { scheduled.push_back(notification); }
    void CancelDisplayed() override {}
    // Leaves the channels alone, so after a cancel and new sends Texts gives just the new ones, in
    // the order of sending.
    void CancelScheduled() override { scheduled.clear(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& notification : scheduled) texts.push_back(notification.text);
        return texts;
    }
};

}  // namespace vestiq
