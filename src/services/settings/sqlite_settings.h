#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "services/settings/settings.h"

struct sqlite3;

namespace vestiq {

// Settings read once from an SQLite file, and written back in one transaction at each flush. A started flush writes
// on a thread of its own, which nothing else touches the file from meanwhile.
class SqliteSettings final : public MemorySettings {
public:
    // A damaged file is kept under another name and a new one begun. Throws when there can be no file at all.
    explicit SqliteSettings(const std::filesystem::path& file);
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;
    // Waits for a started flush, and leaves what was never flushed unwritten.
    ~SqliteSettings() override { FinishWriting(); }

    bool Flush() override;
    void StartFlush() override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    // What a flush does to the file.
    struct Changes {
        std::vector<std::string> removed;
        Values put;
    };

    void Open(const std::filesystem::path& file);
    void ReadAll();
    Changes ChangesSinceStored() const;
    static bool Write(sqlite3* database, const Changes& changes);
    void FinishWriting();

    std::unique_ptr<sqlite3, Closer> database;
    // What the file holds, or will once the started flush is done.
    Values stored;
    // What it holds should that flush fail.
    Values storedBefore;
    std::future<bool> writing;
};

}  // namespace vestiq
