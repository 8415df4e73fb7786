/*
 * Answers lookups by name or C++ type and builds the shared registry on first use. Types and their
 * members sit in ordered maps, so name lists come out sorted, and a failed lookup gives nullptr.
 * ReadableTypeName goes from a C++ type back to its registered name.
 */
#include "engine/resources/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

const ComponentType::FieldRead* ComponentType::FindField(std::string_view field) const {
    auto it = _fields.find(field);
    return it == _fields.end() ? nullptr : &it->second;
}

const ComponentType::Method* ComponentType::FindMethod(std::string_view method) const {
    auto it = _methods.find(method);
    return it == _methods.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentType::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, read] : _fields)
        names.push_back(name);
    return names;
}

void ComponentType::Inherit(const ComponentType& base) {
    // try_emplace leaves existing entries alone, so the type's own members win, as do those of an
    // earlier Inherit.
    for (const auto& [name, read] : base._fields)
        _fields.try_emplace(name, read);
    for (const auto& [name, method] : base._methods)
        _methods.try_emplace(name, method);
}

ComponentRegistry& ComponentRegistry::Default() {
    // Built once and never deleted, so it stays usable during static destruction. The registry is
    // passed in because calling Default() from the registration would re-enter this
    // initialisation.
    static ComponentRegistry* registry = [] {
        auto* made = new ComponentRegistry();
        RegisterBuiltinComponents(*made);
        return made;
    }();
    return *registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::FindByType(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _types)
        names.push_back(name);
    return names;
}

std::string ReadableTypeName(const std::type_info& type) {
    if (const ComponentType* registered = ComponentRegistry::Default().FindByType(std::type_index(type))) {
        return registered->Name();
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc; the name was copied above, and free accepts null.
    std::free(demangled);
    // The prefix has eight characters: "engine::Button" becomes "Button".
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

}  // namespace engine
