#pragma once
// One argument of a composite format ("{0}", "{1:0.00}"), held as a cheap view: numbers and
// booleans by value, texts by view (the text must outlive the Format call, which it always does
// for arguments), enumerations and objects with a ToString() through a small writer function.
//
//   number    ValueText's form, or a NumberFormat with "{0:F2}" / "{0:0.00}"
//   bool      "True" / "False"
//   text      as is
//   DateTime  ToString(), or its custom pattern with "{0:yyyy-MM-dd}"
//   enum      the member name (ToString found next to the enumeration), or its number; "{0:D}"
//             always the number
//   object    its ToString() member
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/util/DateTime.h"
#include "game/util/TypeConcepts.h"

class FormatArg {
public:
    FormatArg(bool value) : _kind(Kind::Bool) { _value.b = value; }
    template <WholeNumber I>
    FormatArg(I value) {
        if constexpr (std::is_signed_v<I>) {
            _kind = Kind::Signed;
            _value.i = value;
        } else {
            _kind = Kind::Unsigned;
            _value.u = value;
        }
    }
    FormatArg(char value) : _kind(Kind::Char) { _value.c = value; }
    FormatArg(float value) : _kind(Kind::Float) { _value.f = value; }
    FormatArg(double value) : _kind(Kind::Double) { _value.d = value; }
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const char* value)
        : _kind(Kind::Text), _text(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(const DateTime& value) : _kind(Kind::Date) {
        _value.i = value.Ticks();
        _dateKind = value.Kind();
    }

    template <Enumeration E>
    FormatArg(E value) : _kind(Kind::Enum) {
        _value.i = static_cast<std::int64_t>(value);
        _writeEnum = &WriteEnum<E>;
    }

    template <HasToString T>
    FormatArg(const T& value) : _kind(Kind::Object), _object(&value), _writeObject(&WriteObject<T>) {}

    // Writes the argument, with the item's format text (after the ':'), into out.
    void AppendTo(std::string& out, std::string_view format) const;

private:
    enum class Kind { Bool, Char, Signed, Unsigned, Float, Double, Text, Date, Enum, Object };

    template <class E>
    static void WriteEnum(std::string& out, std::int64_t value) {
        if constexpr (requires(E e) {
                          { ToString(e) } -> std::convertible_to<std::string>;
                      }) {
            out += ToString(static_cast<E>(value));
        } else {
            out += std::to_string(value);
        }
    }
    template <class T>
    static void WriteObject(std::string& out, const void* object) {
        out += static_cast<const T*>(object)->ToString();
    }

    Kind _kind;
    union {
        bool b;
        char c;
        std::int64_t i;
        std::uint64_t u;
        float f;
        double d;
    } _value{};
    std::string_view _text;
    DateTimeKind _dateKind = DateTimeKind::Unspecified;
    const void* _object = nullptr;
    void (*_writeEnum)(std::string&, std::int64_t) = nullptr;
    void (*_writeObject)(std::string&, const void*) = nullptr;
};
