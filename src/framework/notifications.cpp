#include "framework/notifications.h"

#include <algorithm>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "services/notifications/local_notifications.h"

namespace vestiq {
namespace {

constexpr const char* kChannel = "channel_id";

ILocalNotifications* System() { return Services::Find<ILocalNotifications>(); }

}  // namespace

void Notifications::Notification::Schedule() const {
    if (System()) System()->Send({kChannel, message, smallIcon, largeIcon, date});
}

void Notifications::Add(const std::string& key, std::string message, double seconds) {
    if (!registered) RegisterChannel();
    notifications[key] = {std::move(message), AddSeconds(UtcNow(), seconds), smallIcon, largeIcon};
}

void Notifications::Clear() {
    if (!System()) return;
    System()->CancelDisplayed();
    System()->CancelScheduled();
}

void Notifications::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    Clear();
}

void Notifications::OnBackground() {
    std::erase_if(notifications, [now = UtcNow()](const auto& entry) { return entry.second.date <= now; });
    for (const auto& [key, notification] : notifications) notification.Schedule();
    LogScheduled();
}

// One line for them all, that says they are still to come: their texts read as if those things had happened.
void Notifications::LogScheduled() const {
    if (notifications.empty()) return;
    auto first = std::ranges::min(notifications | std::views::values, {}, &Notification::date);
    size_t count = notifications.size();
    Log::Info("{} notice{} scheduled for later, the first at {}", count, count == 1 ? "" : "s", ToIsoText(first.date));
}

void Notifications::RegisterChannel() {
    registered = true;
    if (!System()) return;
    System()->RegisterChannel(
        {kChannel, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
}

}  // namespace vestiq
