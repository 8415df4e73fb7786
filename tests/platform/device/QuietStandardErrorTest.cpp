/*
 * Checks that the guard drops what is written to standard error while it is in scope, through
 * stdio or straight to the descriptor, and that lines written before and after it stay. The helper
 * points the standard error descriptor at a temporary file, and the test reads that file back once
 * the real descriptor is restored.
 */
#include "platform/device/QuietStandardError.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Standard error goes to a file for the test, so what reached it can be read back.
class StandardErrorToFile {
public:
    StandardErrorToFile()
        : _path(std::filesystem::temp_directory_path() / ("lyricanto-stderr-" + std::to_string(::getpid()))) {
        // Pushes out text buffered earlier, which would otherwise land in the file.
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int file = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~StandardErrorToFile() {
        Restore();
        std::filesystem::remove(_path);
    }
    // The saved descriptor goes back only once, as _saved then becomes -1; the destructor's second
    // call just reads the file again.
    std::string Restore() {
        if (_saved >= 0) {
            std::fflush(stderr);
            ::dup2(_saved, STDERR_FILENO);
            ::close(_saved);
            _saved = -1;
        }
        std::ifstream in(_path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path _path;
    int _saved = -1;
};

TEST(QuietStandardError, LibraryNoiseIsDroppedAndOurOwnLinesAroundItStay) {
    StandardErrorToFile captured;
    std::fputs("before\n", stderr);
    {
        platform::QuietStandardError quiet;
        std::fputs("ALSA lib pcm.c: Unknown PCM default\n", stderr);  // buffered: flushed by the guard
        const char raw[] = "written straight to the descriptor\n";
        EXPECT_GT(::write(STDERR_FILENO, raw, sizeof raw - 1), 0);
    }
    std::fputs("after\n", stderr);
    EXPECT_EQ(captured.Restore(), "before\nafter\n");
}

}  // namespace
