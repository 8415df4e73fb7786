/*
 * Looks up one member per call in a JSON record and remembers the first type error, so callers
 * read all their fields and then check Ok() once. A record that is not an object yields the
 * fallbacks without setting a problem.
 */
#include "devserver/RequestFields.h"

#include <nlohmann/json.hpp>

namespace devserver {

int64_t RequestFields::Int(const char* name, int64_t fallback) {
    if (!_record.is_object() || !_record.contains(name)) return fallback;
    const auto& member = _record.at(name);
    if (member.is_number_integer()) return member.get<int64_t>();
    if (_problem.empty()) _problem = std::string("\"") + name + "\" is not an integer";
    return fallback;
}

std::string RequestFields::Text(const char* name, const std::string& fallback) {
    if (!_record.is_object() || !_record.contains(name)) return fallback;
    const auto& member = _record.at(name);
    if (member.is_string()) return member.get<std::string>();
    // An explicit null counts as absent here, while Int reports it as a wrong type.
    if (member.is_null()) return fallback;
    if (_problem.empty()) _problem = std::string("\"") + name + "\" is not a text";
    return fallback;
}

}  // namespace devserver
