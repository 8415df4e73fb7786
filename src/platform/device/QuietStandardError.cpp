/*
 * Points the standard error descriptor at /dev/null for the object's lifetime, then restores the
 * saved one.
 */
#include "platform/device/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

QuietStandardError::QuietStandardError() {
    // Text buffered earlier still goes to the real standard error.
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    _saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_saved >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
        ::close(_saved);
        // Tells the destructor there is nothing to restore.
        _saved = -1;
    }
    ::close(null);
}

QuietStandardError::~QuietStandardError() {
    if (_saved < 0) return;
    std::fflush(stderr);
    ::dup2(_saved, STDERR_FILENO);
    ::close(_saved);
}

}  // namespace platform
