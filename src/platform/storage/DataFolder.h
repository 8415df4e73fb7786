#pragma once
// The app's persistent data folder. It holds the stores and the account token, so it is private
// to the user (0700).
#include <filesystem>

#include "platform/Result.h"

namespace platform {

class DataFolder {
public:
    // $XDG_DATA_HOME/lyricanto, or ~/.local/share/lyricanto.
    static std::filesystem::path DefaultPath();
    // Creates the folder (and its parents) if needed and makes it 0700; a folder of ours that is
    // open to others is closed down. Returns the folder.
    static Result<std::filesystem::path> EnsurePrivate(const std::filesystem::path& folder);
};

}  // namespace platform
