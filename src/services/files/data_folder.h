#pragma once

#include <filesystem>

#include "services/files/files.h"

namespace vestiq {

// The folder that holds the save, locked for as long as this exists so that no second game writes to it.
class DataFolder final : public IFiles {
public:
    // Makes the folder if need be. Throws one line for the player when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() override;

    const std::filesystem::path& Path() const { return folder; }

    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, const std::string& bytes) override;

private:
    std::filesystem::path folder;
    int lock = -1;
};

}  // namespace vestiq
