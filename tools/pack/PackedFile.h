#pragma once
// Reading a source and writing a built file. The output is replaced atomically (a temporary
// file renamed over it), so an interrupted build never leaves a half-written table behind.
#include <filesystem>
#include <optional>
#include <string>

namespace pack {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
// False (with the reason in `error`) when the file could not be written.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes, std::string& error);

}  // namespace pack
