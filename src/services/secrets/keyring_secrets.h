#pragma once

#include <map>
#include <memory>

#include "services/secrets/secrets.h"
#include "services/util/worker.h"

namespace vestiq {

class Keyring;

// Keeps secrets in the desktop's keyring. When that is missing or locked they live in memory for the run.
class KeyringSecrets : public ISecrets {
public:
    // Each profile (the game uses its data folder) has secrets of its own.
    explicit KeyringSecrets(std::string profile);
    ~KeyringSecrets() override;

    std::future<std::optional<std::string>> Read(std::string name) override;
    std::future<bool> Store(std::string name, std::string value) override;
    std::future<void> Delete(std::string name) override;

private:
    bool TryKeyring(const std::function<void()>& operation);

    std::unique_ptr<Keyring> keyring;
    bool usable = true;
    std::map<std::string, std::string> remembered;
    Worker worker;
};

}  // namespace vestiq
