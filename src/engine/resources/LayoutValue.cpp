/*
 * Answers questions about one JSON node held as an untyped pointer, which a helper casts back to
 * nlohmann::json on each call. A caller asks for the kind first, then reads the matching value or
 * steps down to an element or member, which gives a new view into the same document. Nothing here
 * changes the tree.
 */
#include "engine/resources/LayoutValue.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/NumberCast.h"

namespace engine {
namespace {

const nlohmann::json& Json(const void* node) {
    return *static_cast<const nlohmann::json*>(node);
}

}  // namespace

LayoutValue::Kind LayoutValue::GetKind() const {
    const auto& json = Json(_node);
    if (json.is_boolean()) return Kind::Bool;
    if (json.is_number()) return Kind::Number;
    if (json.is_string()) return Kind::String;
    if (json.is_array()) return Kind::Array;
    if (json.is_object()) return Kind::Object;
    return Kind::Null;
}

// The unsigned case comes first because nlohmann::json also counts unsigned numbers as integers:
// 2^63 must give false here, since it does not fit int64_t. A float passes when it converts whole,
// so 3.0 counts and 2.5 does not.
bool LayoutValue::IsInteger() const {
    const auto& json = Json(_node);
    if (json.is_number_unsigned())
        return json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (json.is_number_integer()) return true;
    if (!json.is_number_float()) return false;
    return platform::WholeNumberAs<int64_t>(json.get<double>()).has_value();
}

bool LayoutValue::AsBool() const {
    return Json(_node).get<bool>();
}
double LayoutValue::AsNumber() const {
    return Json(_node).get<double>();
}

int64_t LayoutValue::AsInteger() const {
    const auto& json = Json(_node);
    if (json.is_number_integer()) return json.get<int64_t>();
    return platform::WholeNumberAs<int64_t>(json.get<double>()).value_or(0);  // callers check IsInteger()
}

const std::string& LayoutValue::AsString() const {
    return Json(_node).get_ref<const std::string&>();
}

size_t LayoutValue::Size() const {
    const auto& json = Json(_node);
    return json.is_array() || json.is_object() ? json.size() : 0;
}

// The view points at the element inside the array. The bound is only asserted, so callers must
// keep the index below Size().
LayoutValue LayoutValue::At(size_t index) const {
    assert(IsArray() && index < Size());
    return LayoutValue(&Json(_node)[index]);
}

std::optional<LayoutValue> LayoutValue::Member(std::string_view name) const {
    const auto& json = Json(_node);
    if (!json.is_object()) return std::nullopt;
    auto it = json.find(name);
    if (it == json.end()) return std::nullopt;
    return LayoutValue(&*it);
}

// Names come in sorted order, not file order, because nlohmann::json keeps an object's members in
// a std::map.
std::vector<std::string> LayoutValue::MemberNames() const {
    std::vector<std::string> names;
    const auto& json = Json(_node);
    if (!json.is_object()) return names;
    for (auto it = json.begin(); it != json.end(); ++it)
        names.push_back(it.key());
    return names;
}

std::string LayoutValue::Describe() const {
    const auto& json = Json(_node);
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return json.get<bool>() ? "true" : "false";
        case Kind::Number:
            return "number " + json.dump();
        case Kind::String: {
            std::string text = json.get<std::string>();
            // Counted in bytes: a 50-byte text is shown as its first 40 bytes and three dots.
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            return "text \"" + text + "\"";
        }
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

}  // namespace engine
