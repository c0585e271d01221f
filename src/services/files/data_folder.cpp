/*
 * Keeps whole files in one folder and holds a lock there from constructor to destructor. A write
 * goes to a draft beside the file, which is forced to disk before it takes the real name, so the
 * old bytes stay in place until the new ones are complete.
 */
#include "services/files/data_folder.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vestiq {
namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

bool WriteToDisk(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    // The order matters: fflush moves the bytes from the C buffer to the kernel, and fsync from
    // there to the disk. Without fsync, a power cut after the rename could leave the real name on
    // an incomplete file.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                   fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when writing failed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : folder(std::move(path)) {
    std::string unwritable = "cannot write to the data folder " + folder.string();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) Fail(failure.value(), unwritable);
    if (access(folder.c_str(), W_OK) != 0) Fail(errno, unwritable);
    // O_CLOEXEC keeps a program started by the game, such as the link opener, from inheriting the
    // descriptor and holding the lock after the game has quit.
    lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) Fail(errno, unwritable);
    // The kernel drops the lock when the process ends, even by a crash, so a lock file left behind
    // blocks nobody. Only EWOULDBLOCK means another holder; other flock errors let the game go on.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
}

DataFolder::~DataFolder() { close(lock); }

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    std::filesystem::path path = folder / name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        Fail(errno, "cannot read " + path.string());
    }
    return bytes;
}

void DataFolder::Write(const std::string& name, const std::string& bytes) {
    std::filesystem::path path = folder / name, draft = folder / (name + ".new");
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Saved first, because unlink may overwrite errno.
    int error = errno;
    unlink(draft.c_str());
    Fail(error, "cannot write " + path.string());
}

}  // namespace vestiq
