/*
 * Supplies the file store, falling back to a map in memory whose contents are gone when the
 * process ends.
 */
#include "services/files/files.h"

#include "engine/core/services.h"

namespace vestiq {

std::optional<std::string> MemoryFiles::Read(const std::string& name) const {
    auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

IFiles& Files() { return Services::GetOr<IFiles, MemoryFiles>(); }

}  // namespace vestiq
