#pragma once
// Builds the packed configuration table from its JSON source: the JSON is read through the
// table's own schema (GameConfig.proto, field names as written there), checked, serialised in the
// Protocol Buffers wire format and zlib-compressed.
//
// The source is rejected, naming the field, when it has a field the schema does not know, a
// value of the wrong type or range, a required field missing, or an item type the game does not
// have in an item field.
#include <string>
#include <string_view>

#include "PackError.h"

namespace pack {

// `file` names the source in error messages.
PackResult<std::string> PackConfig(std::string_view json, const std::string& file);
// The same without the compression: the message bytes.
PackResult<std::string> SerializeConfig(std::string_view json, const std::string& file);

}  // namespace pack
