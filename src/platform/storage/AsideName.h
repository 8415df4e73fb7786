#pragma once
// Where a damaged store is kept aside: "prefsData.txt.unreadable-20240131-235959" (local time),
// with "-2", "-3"... when that name is taken, so nothing earlier is overwritten.
#include <filesystem>

namespace platform {

std::filesystem::path UnreadableAsideName(const std::filesystem::path& file);

}  // namespace platform
