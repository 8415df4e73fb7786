#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file's contents so that a crash at any moment leaves either the old or the new
// contents: write a temporary file in the same folder, fsync it, rename it over the file, fsync
// the folder. The file is private to the user (0600).
class AtomicFile {
public:
    // Empty on success, else why it failed (the old contents are untouched then).
    static std::string Write(const std::filesystem::path& file, std::string_view contents);
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);
};

}  // namespace platform
