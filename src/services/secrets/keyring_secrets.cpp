/*
 * Runs the keyring's blocking calls on a worker and hands out futures; usable and remembered are
 * touched only by its tasks. Store writes to memory as well as to the keyring, and Read looks in
 * memory first, so a value stored in this run can be read back after the keyring has failed.
 */
#include "services/secrets/keyring_secrets.h"

#include "engine/core/log.h"
#include "services/secrets/keyring.h"

namespace vestiq {
namespace {

constexpr std::chrono::milliseconds kTimeToFinishAtQuit(100);

}  // namespace

KeyringSecrets::KeyringSecrets(std::string profile) : keyring(std::make_unique<Keyring>(std::move(profile))) {}

KeyringSecrets::~KeyringSecrets() {
    // The empty task is queued behind the others, so waiting for it gives them up to 100 ms.
    // Cancel then fails a call that still blocks, and the worker, declared last, is destroyed
    // before the keyring its tasks use.
    worker.Run([] {}).wait_for(kTimeToFinishAtQuit);
    keyring->Cancel();
}

std::future<std::optional<std::string>> KeyringSecrets::Read(std::string name) {
    return worker.Run([this, name = std::move(name)] {
        std::optional<std::string> value;
        if (remembered.contains(name))
            value = remembered.at(name);
        else
            TryKeyring([&] { value = keyring->Read(name); });
        return value;
    });
}

std::future<bool> KeyringSecrets::Store(std::string name, std::string value) {
    return worker.Run([this, name = std::move(name), value = std::move(value)] {
        remembered[name] = value;
        return TryKeyring([&] { keyring->Store(name, value); });
    });
}

std::future<void> KeyringSecrets::Delete(std::string name) {
    return worker.Run([this, name = std::move(name)] {
        remembered.erase(name);
        TryKeyring([&] { keyring->Delete(name); });
    });
}

// The first failure gives the keyring up for the rest of the run.
bool KeyringSecrets::TryKeyring(const std::function<void()>& operation) {
    try {
        // Once usable is false the operation is skipped, so the warning comes once and Store goes
        // on reporting false.
        if (usable) operation();
    } catch (const KeyringError& error) {
        Log::Warning("No usable keyring ({}): the partner login is remembered for this run only.", error.what());
        usable = false;
    }
    return usable;
}

}  // namespace vestiq
