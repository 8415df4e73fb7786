#pragma once
// A read-only view of one value of a parsed layout file (a JSON node), so that field readers in
// headers can inspect layout data without including the JSON library. Valid while the Template it
// came from lives.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "[index]" for messages. Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on
// `"[" + temporary`, so callers append it too instead of prepending to a temporary.
inline std::string IndexText(size_t index) {
    std::string text(1, '[');
    text += std::to_string(index);
    text += ']';
    return text;
}

class LayoutValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // `node` is a const nlohmann::json*; only LayoutValue.cpp and the template parser build these.
    explicit LayoutValue(const void* node) : _node(node) {}

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsInteger() const;  // a number without a fractional part
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Each of these asserts the kind; check first.
    bool AsBool() const;
    double AsNumber() const;
    int64_t AsInteger() const;
    const std::string& AsString() const;

    size_t Size() const;  // elements of an array or members of an object; 0 otherwise
    LayoutValue At(size_t index) const;
    std::optional<LayoutValue> Member(std::string_view name) const;
    std::vector<std::string> MemberNames() const;

    // A short description for error messages: `number 3`, `text "big"`, `a list`, `an object`.
    std::string Describe() const;

    const void* Node() const { return _node; }

private:
    const void* _node;
};

}  // namespace engine
