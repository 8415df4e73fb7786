#pragma once
// Builds the packed text table from its XML property-list source: the source is checked (a root
// dictionary of languages, each a dictionary of string texts, every key once, valid UTF-8) and
// its text zlib-compressed as it stands.
#include <string>
#include <string_view>

#include "PackError.h"

namespace pack {

// `file` names the source in error messages.
PackResult<std::string> PackLang(std::string_view plistText, const std::string& file);
// Only the check.
std::optional<PackError> CheckLang(std::string_view plistText, const std::string& file);

}  // namespace pack
