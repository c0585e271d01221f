#pragma once

#include <future>
#include <optional>
#include <string>

namespace vestiq {

// Protected storage for short texts. It may take minutes to answer, so no call waits. Calls take effect in order.
class ISecrets {
public:
    virtual ~ISecrets() = default;

    virtual std::future<std::optional<std::string>> Read(std::string name) = 0;
    // True when the value will outlast this run.
    virtual std::future<bool> Store(std::string name, std::string value) = 0;
    virtual std::future<void> Delete(std::string name) = 0;
};

}  // namespace vestiq
