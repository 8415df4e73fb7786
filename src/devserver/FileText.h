#pragma once
// The whole content of a data file of the server (configuration, battle table, songs), or none
// when it cannot be read.
#include <filesystem>
#include <optional>
#include <string>

namespace devserver {

std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace devserver
