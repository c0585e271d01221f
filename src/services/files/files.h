#pragma once

#include <map>
#include <optional>
#include <string>

namespace vestiq {

// Whole files in the game's data folder, by name.
class IFiles {
public:
    virtual ~IFiles() = default;

    // Nothing when there is no such file. Throws when there is one that cannot be read.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // Replaces the file whole, or throws and leaves it as it was.
    virtual void Write(const std::string& name, const std::string& bytes) = 0;
};

class MemoryFiles : public IFiles {
public:
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, const std::string& bytes) override { files[name] = bytes; }

private:
    std::map<std::string, std::string> files;
};

// The provided folder or, when there is none, one in memory.
IFiles& Files();

}  // namespace vestiq
