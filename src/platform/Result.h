#pragma once
// A value or the text of why it could not be made. Loading and decoding return this instead of
// throwing, so callers decide what a failure means for them.
#include <string>
#include <utility>
#include <variant>

namespace platform {

struct Error {
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(Error error) : _state(std::move(error)) {}

    bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(_state); }
    const T& Value() const& { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    // Empty text for a successful result.
    const std::string& ErrorMessage() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(_state).message;
    }

private:
    std::variant<T, Error> _state;
};

}  // namespace platform
