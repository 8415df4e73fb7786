/*
 * Finds the per-user data folder, makes it private, and guards it against a second running
 * instance. EnsurePrivate has to come before Acquire, which creates its lock file but not the
 * folder around it. The lock lives exactly as long as the open descriptor that DataFolderLock
 * owns.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

// An empty variable counts as unset. With only HOME=/home/user the result is
// /home/user/.local/share/lyricanto; with neither variable it is relative to the working
// directory.
std::filesystem::path DataFolder::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lyricanto";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "lyricanto";
}

Result<std::filesystem::path> DataFolder::EnsurePrivate(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.has_parent_path() && !folder.parent_path().empty()) {
        std::filesystem::create_directories(folder.parent_path(), ec);
        if (ec) return Error{"cannot create " + folder.parent_path().string() + ": " + ec.message()};
    }
    // Missing parents get default permissions; only this last folder is created as 0700. EEXIST is
    // accepted here, and the stat below then tells a folder from a file of that name.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Error{"cannot create " + folder.string() + ": " + std::strerror(errno)};
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return Error{"cannot read " + folder.string() + ": " + std::strerror(errno)};
    if (!S_ISDIR(info.st_mode)) return Error{folder.string() + " is not a folder"};
    // The mask 077 covers group and others: 0755 leaves 055 and is tightened, 0700 leaves 0.
    if ((info.st_mode & 077) != 0 && info.st_uid == ::getuid()) {
        if (::chmod(folder.c_str(), 0700) != 0)
            return Error{"cannot make " + folder.string() + " private: " + std::strerror(errno)};
        spdlog::warn("data folder {} was open to other users; made it private", folder.string());
    }
    return folder;
}

// The kernel drops a flock when its descriptor closes, even after a crash, so a leftover lock file
// doesn't block the next start. LOCK_NB makes a held lock fail at once instead of waiting.
Result<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, bool* heldElsewhere) {
    if (heldElsewhere) *heldElsewhere = false;
    const std::filesystem::path file = folder / FILE_NAME;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Error{"cannot open " + file.string() + ": " + std::strerror(errno)};
    ::fchmod(fd, 0600);  // one left more open by an older run
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            if (heldElsewhere) *heldElsewhere = true;
            return Error{"the game is already running with the data folder " + folder.string()};
        }
        return Error{"cannot lock " + file.string() + ": " + std::strerror(error)};
    }
    return DataFolderLock(fd);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = other._fd;
        // The source gives up the descriptor, so it is closed once and the lock isn't released
        // early.
        other._fd = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace platform
