#pragma once
// The app's persistent data folder. It holds the stores and the account token, so it is private
// to the user (0700).
#include <filesystem>

#include "platform/Result.h"

namespace platform {

// An exclusive hold on a data folder for the life of one process. Two games on one folder would
// each keep their own copy of the stores in memory and the last to write would win, losing the
// other's answers. The kernel drops the hold when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    // Takes the hold, or fails at once (no waiting) when another process has it: then
    // `heldElsewhere` is set.
    static Result<DataFolderLock> Acquire(const std::filesystem::path& folder, bool* heldElsewhere = nullptr);
    DataFolderLock(DataFolderLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd = -1;
};

class DataFolder {
public:
    // $XDG_DATA_HOME/lyricanto, or ~/.local/share/lyricanto.
    static std::filesystem::path DefaultPath();
    // Creates the folder (and its parents) if needed and makes it 0700; a folder of ours that is
    // open to others is closed down. Returns the folder.
    static Result<std::filesystem::path> EnsurePrivate(const std::filesystem::path& folder);
};

}  // namespace platform
