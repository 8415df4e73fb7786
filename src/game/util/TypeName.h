#pragma once
// Readable names of C++ types, for objects named after their class and for log lines.
#include <string>
#include <typeinfo>

namespace type_name {

// "UI::ContextManager" for the type; the compiler's mangled name if it cannot be demangled.
std::string Full(const std::type_info& type);
// The name without namespaces or template arguments: "ContextManager".
std::string Simple(const std::type_info& type);

}  // namespace type_name

template <class T>
std::string FullTypeName() {
    return type_name::Full(typeid(T));
}

template <class T>
std::string SimpleTypeName() {
    return type_name::Simple(typeid(T));
}
