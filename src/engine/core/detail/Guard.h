#pragma once
// Runs game callbacks so that an exception escaping them is logged and the frame goes on.
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {
class Object;
}

namespace engine::detail {

std::string TypeName(const std::type_info& type);

// Logs the exception being handled; call only inside a catch block. The text names what ran
// (a hook name, "timer", "tween callback") and, when given, the object it ran for.
void LogCurrentException(std::string_view what, const Object* object = nullptr);

template <class F>
bool Guarded(std::string_view what, const Object* object, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogCurrentException(what, object);
        return false;
    }
}

}  // namespace engine::detail
