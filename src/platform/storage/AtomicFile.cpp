/*
 * Writes the new contents to a sibling file and renames it into place, since a rename within one
 * file system swaps the name in a single step. The data is synced before the rename, so the new
 * name can't appear on disk ahead of its bytes. Failures up to the rename remove the temporary
 * file.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Reads errno, so it has to run before close() or unlink(), which may change it.
std::string Failure(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write() may take fewer bytes than offered, so the rest is offered again; a signal before any
// byte was written just repeats the call.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& file) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

std::string AtomicFile::Write(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path tmp = TemporaryPathFor(file);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Failure("cannot create", tmp);
    ::fchmod(fd, 0600);  // a temporary file left more open by an older run keeps its mode otherwise
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
        std::string error = Failure("cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return error;
    }
    if (::close(fd) != 0) {
        std::string error = Failure("cannot write", tmp);
        ::unlink(tmp.c_str());
        return error;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        std::string error = Failure("cannot replace", file);
        ::unlink(tmp.c_str());
        return error;
    }
    // Makes the rename itself durable.
    std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path, which open() would reject.
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // The new contents are already in place here, so trouble syncing the folder is not returned as
    // an error, which would tell the caller the old ones remain.
    return {};
}

}  // namespace platform
