#pragma once
// Builds one analytics log line: members in the order they are added, UTF-8 kept as it is.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

inline std::string DumpJsonLine(const nlohmann::ordered_json& line) {
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
