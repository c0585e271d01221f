#pragma once

#include <filesystem>
#include <memory>

#include "services/settings/settings.h"

struct sqlite3;

namespace vestiq {

// Settings read once from an SQLite file, and written back in one transaction at each flush.
class SqliteSettings final : public MemorySettings {
public:
    // A damaged file is kept under another name and a new one begun. Throws when there can be no file at all.
    explicit SqliteSettings(const std::filesystem::path& file);

    bool Flush() override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open(const std::filesystem::path& file);
    void ReadAll();
    void WriteChanges();

    std::unique_ptr<sqlite3, Closer> database;
    Values stored;
};

}  // namespace vestiq
