#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "framework/singleton.h"

namespace vestiq {

// What the game wants to announce while the player is away, by key. The system is handed the queue on each trip to the
// background, and everything is taken back on return.
class Notifications : public Singleton {
public:
    struct Notification {
        std::string message;
        DateTime date;
        std::string smallIcon;
        std::string largeIcon;

        void Schedule() const;
    };

    std::string smallIcon;
    std::string largeIcon;

    // Takes the place of an earlier one with the same key.
    void Add(const std::string& key, std::string message, double seconds);
    void Remove(const std::string& key) { notifications.erase(key); }
    // Cancels what the system shows or has scheduled. The queue stays.
    void Clear();

private:
    void Register() override;
    void OnBackground() override;
    void LogScheduled() const;
    void OnForeground() override { Clear(); }
    void RegisterChannel();

    std::map<std::string, Notification> notifications;
    bool registered = false;
};

}  // namespace vestiq
