/*
 * Each typed Read looks its member up through Find, checks the JSON type and writes to out only
 * after the checks have passed, so a refused member leaves the caller's variable as it was. Both
 * integer widths share WholeNumber, which is handed the bounds of the target type. Fail words the
 * type and range errors from the member's name and never quotes the value.
 */
#include "game/server/JsonFields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/NumberCast.h"

namespace json_fields {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view expected) {
    throw std::invalid_argument("member \"" + std::string(name) + "\" is not " + std::string(expected));
}

// A whole number in [low, high]; reals with no fraction count (peers may write 5.0).
std::int64_t WholeNumber(const nlohmann::json& value, std::string_view name, std::int64_t low,
                         std::int64_t high) {
    if (value.is_number_integer()) {
        // An unsigned integer can exceed the int64 range, so it is compared as uint64 before the
        // cast: 3000000000 for a 32-bit field fails here, as high is 2147483647. low needs no test
        // because both callers pass a negative one.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(high)) Fail(name, "in range");
            return static_cast<std::int64_t>(u);
        }
        const auto v = value.get<std::int64_t>();
        if (v < low || v > high) Fail(name, "in range");
        return v;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        const std::optional<std::int64_t> whole = platform::WholeNumberAs<std::int64_t>(d);
        if (!whole || *whole < low || *whole > high) Fail(name, "a whole number in range");
        return *whole;
    }
    Fail(name, "a number");
}

}  // namespace

const nlohmann::json* Find(const nlohmann::json& object, std::string_view name) {
    const auto it = object.find(name);
    // An explicit null counts as missing, so every Read leaves out untouched for both. The pointer
    // returned below points into object and lasts only while that object lives unchanged.
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

void Read(const nlohmann::json& object, std::string_view name, std::int32_t& out) {
    if (const auto* v = Find(object, name))
        out = static_cast<std::int32_t>(WholeNumber(*v, name, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

void Read(const nlohmann::json& object, std::string_view name, std::int64_t& out) {
    if (const auto* v = Find(object, name))
        out = WholeNumber(*v, name, std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max());
}

void Read(const nlohmann::json& object, std::string_view name, bool& out) {
    if (const auto* v = Find(object, name)) {
        if (!v->is_boolean()) Fail(name, "a boolean");
        out = v->get<bool>();
    }
}

void Read(const nlohmann::json& object, std::string_view name, float& out) {
    if (const auto* v = Find(object, name)) {
        if (!v->is_number()) Fail(name, "a number");
        // Tested as a double before narrowing, because converting a value beyond float's range is
        // undefined behavior.
        if (!platform::FitsInFloat(v->get<double>())) Fail(name, "a number in range");
        out = static_cast<float>(v->get<double>());
    }
}

void Read(const nlohmann::json& object, std::string_view name, double& out) {
    if (const auto* v = Find(object, name)) {
        if (!v->is_number()) Fail(name, "a number");
        out = v->get<double>();
    }
}

void Read(const nlohmann::json& object, std::string_view name, std::string& out) {
    if (const auto* v = Find(object, name)) {
        if (!v->is_string()) Fail(name, "a text");
        out = v->get<std::string>();
    }
}

void RequireObject(const nlohmann::json& value, std::string_view what) {
    if (!value.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
}

}  // namespace json_fields
