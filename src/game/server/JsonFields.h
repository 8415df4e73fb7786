#pragma once
// Reading members of decoded JSON records by name. A member that is absent or null keeps the
// field's value (its default); a member of another type, or a number out of the field's range,
// throws std::invalid_argument naming the member, which fails the whole record. Include only in
// .cpp files (nlohmann-json is slow to compile).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace json_fields {

void Read(const nlohmann::json& object, std::string_view name, std::int32_t& out);
void Read(const nlohmann::json& object, std::string_view name, std::int64_t& out);
void Read(const nlohmann::json& object, std::string_view name, bool& out);
void Read(const nlohmann::json& object, std::string_view name, float& out);
void Read(const nlohmann::json& object, std::string_view name, double& out);
void Read(const nlohmann::json& object, std::string_view name, std::string& out);

// For members a record keeps but the game never reads: a member of another type (or out of
// range) keeps the field's value instead of failing the record. False when it was not taken.
template <class T>
bool ReadIfTyped(const nlohmann::json& object, std::string_view name, T& out) {
    try {
        Read(object, name, out);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Throws std::invalid_argument unless value is a JSON object.
void RequireObject(const nlohmann::json& value, std::string_view what);

// The member, or null when absent (object must be an object).
const nlohmann::json* Find(const nlohmann::json& object, std::string_view name);

}  // namespace json_fields
