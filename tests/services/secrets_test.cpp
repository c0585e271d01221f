/*
 * Runs KeyringSecrets against a private session bus whose keyring is unlocked, missing or locked.
 * With a usable keyring, secrets outlast the object and stay apart by profile. Otherwise they live
 * in memory, which one shared helper checks for both cases.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "services/secrets/keyring_secrets.h"
#include "support/session_bus.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each line builds a new KeyringSecrets, so a value it reads can't come from an earlier object's
// memory.
TEST(KeyringSecrets, KeepsEachProfilesSecretsFromRunToRun) {
    SessionBus bus(SessionBus::Keyring::Unlocked);
    EXPECT_TRUE(KeyringSecrets("one").Store("token", "s3cret").get());

    EXPECT_EQ(KeyringSecrets("one").Read("token").get(), "s3cret");
    EXPECT_EQ(KeyringSecrets("two").Read("token").get(), std::nullopt);
    KeyringSecrets("one").Delete("token").get();
    EXPECT_EQ(KeyringSecrets("one").Read("token").get(), std::nullopt);
}

// Store answers false because nothing will last, yet the same object still reads the value back.
// Three calls may log only one warning.
void ExpectMemoryWithOneWarning() {
    LogCapture log;
    KeyringSecrets secrets("one");
    EXPECT_EQ(secrets.Read("token").get(), std::nullopt);
    EXPECT_FALSE(secrets.Store("token", "new").get());
    EXPECT_EQ(secrets.Read("token").get(), "new");
    EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr("No usable keyring")));
}

TEST(KeyringSecrets, FallsBackOnMemoryWithoutAKeyring) {
    SessionBus bus(SessionBus::Keyring::None);
    ExpectMemoryWithOneWarning();
}

TEST(KeyringSecrets, FallsBackOnMemoryWhenTheKeyringIsLocked) {
    SessionBus bus(SessionBus::Keyring::Unlocked);
    ASSERT_TRUE(KeyringSecrets("one").Store("token", "old").get());
    // The first Read in the helper must now find nothing, and not "old".
    bus.LockKeyring();
    ExpectMemoryWithOneWarning();
}

}  // namespace
}  // namespace vestiq
