/*
 * Builds the store URL, remembers it and hands it to an opener, which by default starts xdg-open
 * in a process of its own. When the opener is empty or returns false, the URL is only logged.
 */
#include "platform/device/DesktopStorePage.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/settings/Settings.h"

namespace platform {
namespace {

// Walks the PATH entries in order and returns the first match as a path, or an empty string.
// Without PATH it tries /usr/bin, then /bin.
std::string FindInPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (true) {
        const auto colon = dirs.find(':');
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(0, colon)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (colon == std::string_view::npos) return {};
        dirs.remove_prefix(colon + 1);
    }
}

}  // namespace

DesktopStorePage::DesktopStorePage(std::string urlPattern, Opener opener)
    : _urlPattern(std::move(urlPattern)), _opener(std::move(opener)) {}

void DesktopStorePage::Open(std::string_view applicationId) {
    // Stored before the opener runs, so LastUrl() holds the address even when opening fails.
    _lastUrl = Settings::FormatStorePageUrl(_urlPattern, applicationId);
    if (_opener && _opener(_lastUrl)) {
        spdlog::info("store page opened: {}", _lastUrl);
        return;
    }
    spdlog::info("store page (no desktop to open it): {}", _lastUrl);
}

bool DesktopStorePage::OpenWithXdgOpen(const std::string& url) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) return false;
    // Looked up here so that the grandchild can use plain execv, with no search or allocation
    // after fork().
    const std::string program = FindInPath("xdg-open");
    if (program.empty()) return false;

    // Everything the children need is made before fork(): only exec-safe calls after it.
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs xdg-open; the child exits at once so nothing is left to reap.
        if (::fork() == 0) {
            ::setsid();
            // Detaches the program's input and output from the game's terminal.
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(devNull, 0);
                ::dup2(devNull, 1);
                ::dup2(devNull, 2);
            }
            ::execv(program.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 0 comes from the short-lived child, so true means the launch was handed over, not
    // that xdg-open ran or showed the page.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
