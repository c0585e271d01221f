/*
 * Gives a test its own uniquely named folder below the system's temporary directory and deletes
 * the whole tree when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vestiq {

// An empty folder that is removed with this.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a mutable string.
        std::string pattern = std::filesystem::temp_directory_path() / "vestiq-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    // A copy would remove the same folder twice.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace vestiq
