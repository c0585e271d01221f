/*
 * Holds notifications until they are due, then shows them through libnotify. Send only queues, so
 * nothing appears until ShowDue is called with a late enough time. Show keeps a reference to what
 * it has shown, which CancelDisplayed needs to close it.
 */
#include "services/notifications/desktop_notifications.h"

#include <algorithm>
#include <utility>

#include <libnotify/notify.h>

#include "engine/core/log.h"

namespace vestiq {

// Drops the references without asking the desktop to close anything.
DesktopNotifications::~DesktopNotifications() {
    for (void* shown : displayed) g_object_unref(shown);
    if (notify_is_initted()) notify_uninit();
}

void DesktopNotifications::CancelDisplayed() {
    for (void* shown : std::exchange(displayed, {})) {
        notify_notification_close(static_cast<NotifyNotification*>(shown), nullptr);
        g_object_unref(shown);
    }
}

void DesktopNotifications::ShowDue(DateTime now) {
    // The stable sort keeps notifications with equal times in the order they were sent. With times
    // 5, 8 and 12 and now at 8, the first two are shown and the last stays queued.
    std::ranges::stable_sort(scheduled, {}, &LocalNotification::fireTime);
    while (!scheduled.empty() && scheduled.front().fireTime <= now) {
        Show(scheduled.front());
        scheduled.erase(scheduled.begin());
    }
}

// A phone heads a notification with the application's name, and so does this. The body is read as markup.
void DesktopNotifications::Show(const LocalNotification& notification) {
    if (!notify_is_initted()) notify_init(applicationName.c_str());
    char* body = g_markup_escape_text(notification.text.c_str(), -1);
    NotifyNotification* shown = notify_notification_new(applicationName.c_str(), body, notification.largeIcon.c_str());
    g_free(body);
    GError* failure = nullptr;
    if (notify_notification_show(shown, &failure)) return displayed.push_back(shown);
    // The exchange returns the old value, so only the first failure is logged. A notification that
    // fails is not tried again, since ShowDue removes it either way.
    if (!std::exchange(warned, true)) Log::Warning("cannot show notifications: {}", failure ? failure->message : "");
    g_clear_error(&failure);
    g_object_unref(shown);
}

}  // namespace vestiq
