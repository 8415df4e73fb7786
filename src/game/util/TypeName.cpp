/*
 * Turns a type's run-time information into a readable name through the C++ ABI's demangler, and
 * shortens that name on request.
 */
#include "game/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace type_name {

std::string Full(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string Simple(const std::type_info& type) {
    std::string full = Full(type);
    // Drop template arguments, then everything up to the last "::" outside them.
    std::size_t angle = full.find('<');
    // Cutting here first hides any "::" inside the arguments: "A::Box<B::Item>" becomes "A::Box",
    // then "Box".
    if (angle != std::string::npos) full.erase(angle);
    std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace type_name
