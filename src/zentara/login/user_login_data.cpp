#include "zentara/login/user_login_data.h"

#include "engine/core/services.h"
#include "services/secrets/secrets.h"
#include "services/settings/settings.h"
#include "services/util/worker.h"

namespace vestiq {
namespace {

constexpr char kZpUserIdKey[] = "save-key-zp-user-id";

UserLoginData::Value Setting(const std::string& key) {
    return Settings().Has(key) ? UserLoginData::Value(Settings().GetString(key)) : std::nullopt;
}

}  // namespace

// Both are read before either is moved, because a store may wait for the player to unlock the keyring.
Routine UserLoginData::Load() {
    if (loaded) co_return;
    for (Token* token : {&authToken, &deviceToken}) {
        token->value = co_await ResultOf(Services::Get<ISecrets>().Read(token->key));
    }
    for (Token* token : {&authToken, &deviceToken}) {
        if (Value old = Setting(token->key)) StartRoutine(Store(*token, token->value.value_or(*old)));
    }
    loaded = true;
}

UserLoginData::Value UserLoginData::ZpUserId() { return Setting(kZpUserIdKey); }

void UserLoginData::SetZpUserId(const std::string& value) { Settings().SetString(kZpUserIdKey, value); }

// An old copy leaves the settings store only once the token is safe.
Routine UserLoginData::Store(std::reference_wrapper<Token> token, std::string value) {
    const char* key = token.get().key;
    token.get().value = value;
    bool safe = co_await ResultOf(Services::Get<ISecrets>().Store(key, value));
    if (!safe || !Settings().Has(key)) co_return;
    Settings().Delete(key);
    Settings().Flush();
}

}  // namespace vestiq
