/*
 * Keeps a record of pending announcements by key and decides which of them reach the notification
 * queue. Records whose time has passed are dropped before they can hold back a new one.
 */
#include "tutorial_shop/reports/vestiq_notifications.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/services.h"
#include "framework/notifications.h"
#include "simulation/business.h"

namespace vestiq {

void VestiqNotifications::OnCreate() {
    GetObject()->KeepAcrossLoads();
    Services::Bind<IAnnouncements>(this);
}

// One that is held back also takes its older self out of the queue, which would announce the wrong time.
void VestiqNotifications::Add(const std::string& category, const std::string& key, const std::string& message,
                              double seconds) {
    // Game time may run faster than real time: 600 seconds at a multiplier of 2 are due in 300
    // real ones.
    double realSeconds = seconds / Singleton::Get<Business>()->TimeMultiplier();
    DateTime date = AddSeconds(UtcNow(), realSeconds);
    ForgetPast();
    notifications[key] = {category, message, date};
    bool heldBack = std::ranges::any_of(notifications, [&](const auto& other) {
        // The new record is already in the map, and the strict comparison stops it from holding
        // back itself.
        return other.second.category == category && other.second.date < date;
    });
    auto queue = Singleton::Get<Notifications>();
    heldBack ? queue->Remove(key) : queue->Add(key, message, realSeconds);
}

void VestiqNotifications::Remove(const std::string& key) {
    notifications.erase(key);
    Singleton::Get<Notifications>()->Remove(key);
}

void VestiqNotifications::ForgetPast() {
    std::erase_if(notifications, [now = UtcNow()](const auto& entry) { return entry.second.date <= now; });
}

}  // namespace vestiq
