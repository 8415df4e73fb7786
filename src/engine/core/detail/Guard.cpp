/*
 * Turns the exception being handled into one log line with its readable type, its message and,
 * when given, the object concerned.
 */
#include "engine/core/detail/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine::detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is released with free; on failure the raw
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void LogCurrentException(std::string_view what, const Object* object) {
    std::string reason = "unknown exception";
    try {
        // Rethrowing recovers the exception's type; one not derived from std::exception keeps the
        // default reason.
        throw;
    } catch (const std::exception& e) {
        reason = TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
    }
    if (object != nullptr) {
        LogError("Exception in {} of {} on \"{}\": {}", what, TypeName(typeid(*object)), object->Name(), reason);
    } else {
        LogError("Exception in {}: {}", what, reason);
    }
}

}  // namespace engine::detail
