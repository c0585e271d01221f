#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace vestiq {

// What one login hands back for the next. The tokens go to the protected storage, never to the settings store.
class UserLoginData : public Component {
public:
    using Value = std::optional<std::string>;

    // Reads the tokens that are not known yet. One that an earlier version left in the settings store is moved.
    Routine Load();

    const Value& AuthToken() const { return authToken.value; }
    const Value& DeviceToken() const { return deviceToken.value; }
    static Value ZpUserId();

    void SetAuthToken(const std::string& value) { StartRoutine(Store(authToken, value)); }
    void SetDeviceToken(const std::string& value) { StartRoutine(Store(deviceToken, value)); }
    static void SetZpUserId(const std::string& value);

private:
    struct Token {
        const char* key;
        Value value;
    };

    static Routine Store(std::reference_wrapper<Token> token, std::string value);

    Token authToken{"save-key-auth-token"};
    Token deviceToken{"save-key-device-token"};
    bool loaded = false;
};

}  // namespace vestiq
