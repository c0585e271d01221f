#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vestiq {

struct KeyringError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The desktop's secret service. Its calls block, and throw KeyringError.
class Keyring {
public:
    explicit Keyring(std::string profile);
    ~Keyring();

    std::optional<std::string> Read(const std::string& name);
    void Store(const std::string& name, const std::string& value);
    void Delete(const std::string& name);

    // Fails the call in progress and every later one. Safe from any thread.
    void Cancel();

private:
    struct Cancellation;

    std::string profile;
    std::unique_ptr<Cancellation> cancellation;
};

}  // namespace vestiq
