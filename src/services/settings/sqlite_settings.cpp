/*
 * Keeps the settings in two maps, `values` with the current state and `stored` with what the file
 * has, and writes only the difference. Construction opens, checks and reads the file, setting a
 * damaged one aside first. Both kinds of flush begin by settling the previous background write,
 * then run the same transaction, either at once or on another thread. SQLite errors travel as
 * SqliteFailure, whose code decides between starting a new file and giving up.
 */
#include "services/settings/sqlite_settings.h"

#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace vestiq {
namespace {

// How long a call waits for a lock held by another connection before it fails as busy.
constexpr int kBusyMilliseconds = 2000;

struct SqliteFailure : std::runtime_error {
    SqliteFailure(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    // Copies the code and text out of the connection at once, since later calls on it, such as
    // finalizing the statement, may replace them.
    explicit SqliteFailure(sqlite3* database) : SqliteFailure(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    // A plain error here means a table of another shape.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        // When this throws, the destructor does not run, but a failed prepare leaves `statement`
        // null, so nothing leaks.
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw SqliteFailure(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int value) { sqlite3_bind_int(statement, ++bound, value); }
    void Bind(const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive
        // and unchanged until the statement has been stepped.
        sqlite3_bind_text64(statement, ++bound, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // False when there are no more rows.
    bool Step() {
        int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteFailure(database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The byte count is asked for after the text, so it is the length in UTF-8, and a zero
        // byte inside the text is kept. A NULL column reads as an empty string.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    MemorySettings::Value Value(int column) const {
        // The `value` column is declared without a type, so SQLite does not convert what goes in:
        // the number 5 comes back as an int and the text "5" as a string.
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
        return Text(column);
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteFailure(database);
}

// Moves the file and its journal to a name that no earlier damaged file has.
std::string KeepAside(const std::string& file) {
    std::string aside = file + ".damaged";
    // For a file `save` the names tried are `save.damaged`, `save.damaged2`, `save.damaged3` and
    // so on.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged{}", file, n);
    // The suffix goes after the new name, because SQLite looks for a journal under the database's
    // own name. The "-wal" file can hold commits that the main file lacks, so it has to move
    // along.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

void SqliteSettings::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SqliteSettings::SqliteSettings(const std::filesystem::path& file) {
    try {
        Open(file);
    } catch (const SqliteFailure& failure) {
        // A locked, read-only or unreachable file may be perfectly good, so it is left where it is
        // and the caller gets the error.
        if (!failure.MeansDamage()) throw std::runtime_error("cannot open " + file.string() + ": " + failure.what());
        // Closing the last connection would normally copy the journal into the main file and
        // delete it. This leaves both as they were found, and the close must come before the
        // renaming.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();
        Log::Error("{} is damaged ({}); it is kept as {}", file.string(), failure.what(), KeepAside(file));
        // A second failure is not caught here and leaves the constructor, so a file is set aside
        // at most once.
        Open(file);
    }
}

void SqliteSettings::Open(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    // Taken over before the result is looked at, since SQLite can hand back a connection even when
    // opening fails, and it must still be closed.
    database.reset(opened);
    if (result != SQLITE_OK) throw SqliteFailure(opened);
    // SQLite quietly falls back to read-only access when it may not write, which would otherwise
    // show only at the first flush.
    if (sqlite3_db_readonly(opened, "main") == 1) throw SqliteFailure(SQLITE_READONLY, "it is read-only");
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // The statement lives only as long as this `if`, so no read is still open when the journal
    // mode is changed below.
    if (Statement check(opened, "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw SqliteFailure(SQLITE_CORRUPT, "it fails its check");
    }
    Execute(opened,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    ReadAll();
}

void SqliteSettings::ReadAll() {
    stored.clear();
    for (Statement row(database.get(), "SELECT key, value FROM settings"); row.Step();)
        stored[row.Text(0)] = row.Value(1);
    // Both maps start out equal, so a flush without changes in between writes nothing.
    values = stored;
}

bool SqliteSettings::Flush() {
    // Has to come first: if the background write failed, this puts `stored` back, and the
    // comparison then counts its changes again.
    FinishWriting();
    if (values == stored) return true;
    if (!Write(database.get(), ChangesSinceStored())) return false;
    stored = values;
    return true;
}

void SqliteSettings::StartFlush() {
    FinishWriting();
    if (values == stored) return;
    writing = std::async(std::launch::async,
                         [file = database.get(), changes = ChangesSinceStored()] { return Write(file, changes); });
    // Assumes success, so that changes made during the writing are compared with what is being
    // written. The change list was already built above, from the old `stored`.
    storedBefore = std::exchange(stored, values);
}

void SqliteSettings::FinishWriting() {
    // With 1 in the file and 2 being written, a failure sets `stored` back to 1, so the next flush
    // writes 2 or whatever is newer. get() also empties the future, which makes a repeated call
    // harmless.
    if (writing.valid() && !writing.get()) stored = std::move(storedBefore);
    storedBefore.clear();
}

// With {a:1, b:2} stored and {b:3, c:4} current, `removed` is [a] and `put` is {b:3, c:4}. A value
// that changes kind, from 1 to "1", counts as changed too.
SqliteSettings::Changes SqliteSettings::ChangesSinceStored() const {
    Changes changes;
    for (const auto& [key, value] : stored) {
        if (!values.contains(key)) changes.removed.push_back(key);
    }
    for (const auto& [key, value] : values) {
        if (auto old = stored.find(key); old == stored.end() || old->second != value) changes.put.emplace(key, value);
    }
    return changes;
}

// Uses only its arguments, so it can run on the background thread while the engine thread goes on
// changing `values`.
bool SqliteSettings::Write(sqlite3* database, const Changes& changes) {
    try {
        // Takes the write lock at the start, so a busy file fails here and not halfway through the
        // changes.
        Execute(database, "BEGIN IMMEDIATE");
        for (const auto& key : changes.removed) {
            Statement remove(database, "DELETE FROM settings WHERE key = ?");
            remove.Bind(key);
            remove.Step();
        }
        for (const auto& [key, value] : changes.put) {
            Statement put(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
            put.Bind(key);
            std::visit([&](const auto& held) { put.Bind(held); }, value);
            put.Step();
        }
        Execute(database, "COMMIT");
        return true;
    } catch (const SqliteFailure& failure) {
        // The result is ignored because there is no transaction to undo when BEGIN itself failed.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("cannot save ({}); the last save stands", failure.what());
        return false;
    }
}

}  // namespace vestiq
