#pragma once
// One parameter value of an analytics event, turned into the text the services receive: integers
// in decimal, reals in their shortest round-trip form ("2.5"), booleans "True"/"False", texts as
// they are, enumerations by member name, an absent value (nullptr, empty optional) as "".
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/util/TypeConcepts.h"
#include "game/util/ValueText.h"

class AnalyticsValue {
public:
    AnalyticsValue(bool value) : _text(ValueText::Of(value)) {}
    template <WholeNumber I>
    AnalyticsValue(I value) : _text(ValueText::Of(value)) {}
    AnalyticsValue(char value) : _text(1, value) {}
    AnalyticsValue(float value) : _text(ValueText::Of(value)) {}
    AnalyticsValue(double value) : _text(ValueText::Of(value)) {}
    AnalyticsValue(std::string value) : _text(std::move(value)) {}
    AnalyticsValue(std::string_view value) : _text(value) {}
    AnalyticsValue(const char* value) : _text(value ? value : "") {}
    AnalyticsValue(std::nullptr_t) {}
    template <class T>
    AnalyticsValue(const std::optional<T>& value) {
        if (value) _text = AnalyticsValue(*value).Text();
    }
    template <Enumeration E>
    AnalyticsValue(E value) {
        if constexpr (requires {
                          { ToString(value) } -> std::convertible_to<std::string>;
                      }) {
            _text = ToString(value);
        } else {
            _text = ValueText::Of(static_cast<std::underlying_type_t<E>>(value));
        }
    }

    const std::string& Text() const& { return _text; }
    std::string&& Text() && { return std::move(_text); }

private:
    std::string _text;
};
