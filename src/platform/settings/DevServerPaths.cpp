/*
 * Works the paths out afresh from the environment on each call. An empty variable counts as unset,
 * and without HOME the path starts at the current folder.
 */
#include "platform/settings/DevServerPaths.h"

#include <cstdlib>

namespace platform {

std::filesystem::path DevServerPaths::StateFolder() {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / FOLDER_NAME;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / FOLDER_NAME;
}

std::filesystem::path DevServerPaths::CaFile() {
    return StateFolder() / CA_FILE_NAME;
}

}  // namespace platform
