#pragma once
// Kinds of argument types that the text and event helpers accept.
#include <concepts>
#include <string>
#include <type_traits>

// An enumeration (scoped or not).
template <class T>
concept Enumeration = std::is_enum_v<T>;

// A whole number that prints as digits: not bool ("True"/"False") and not char (a character).
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <class T>
concept Number = std::is_arithmetic_v<T>;

// A class that names itself with a ToString() member.
template <class T>
concept HasToString = std::is_class_v<T> && requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

// A callable returning nothing / something.
template <class F>
concept VoidCallable = std::is_void_v<std::invoke_result_t<F&>>;
template <class F>
concept ValueCallable = !std::is_void_v<std::invoke_result_t<F&>>;
