#pragma once
// The component types that layout files may name, each with its named fields and methods.
//
//   auto& registry = engine::ComponentRegistry::Default();
//   registry.Register<TipView>("TipView")
//       .Field("content", &TipView::content)          // Ref<Text>: a path in the same layout
//       .Field("duration", &TipView::duration)        // float
//       .Field("mode", &TipView::mode, {{"fade", TipMode::Fade}, {"slide", TipMode::Slide}})
//       .Property("title", &TipView::SetTitle)         // a setter, called after references resolve
//       .Method("Close", &TipView::Close);             // callable from event fields ("onClick")
//
// A layout then writes {"component": "TipView", "content": "Panel/Label", "duration": 2}. Registering
// a name again replaces the earlier type. Game code registers its own components the same way,
// once at start-up, before the first layout is instantiated.
#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/LayoutContext.h"
#include "engine/resources/LayoutValue.h"

namespace engine {

class ComponentType {
public:
    using FieldRead = std::function<FieldError(Component&, const LayoutValue&, LayoutContext&)>;
    // Calls a registered method; `argument` is empty for a method without parameter.
    using MethodInvoke = std::function<void(Component&, const std::any& argument)>;
    // Reads a layout's fixed argument for the method into an any (empty when the method has none).
    using ArgumentRead = std::function<FieldError(const LayoutValue&, std::any&, LayoutContext&)>;

    struct Method {
        std::optional<std::type_index> parameter;  // empty: no parameter
        MethodInvoke invoke;
        ArgumentRead readArgument;
    };

    ComponentType(std::string name, std::type_index type, std::function<Component*(GameObject&)> add,
                  std::function<Component*(const GameObject&)> find)
        : _name(std::move(name)), _type(type), _add(std::move(add)), _find(std::move(find)) {}

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    Component* AddTo(GameObject& object) const { return _add(object); }
    // The first component of this type (or a subclass) on the object.
    Component* FindOn(const GameObject& object) const { return _find(object); }

    const FieldRead* FindField(std::string_view field) const;
    const Method* FindMethod(std::string_view method) const;
    std::vector<std::string> FieldNames() const;

    void AddField(std::string name, FieldRead read) { _fields[std::move(name)] = std::move(read); }
    void AddMethod(std::string name, Method method) { _methods[std::move(name)] = std::move(method); }
    // Takes every field and method of `base` that this type does not define itself.
    void Inherit(const ComponentType& base);

private:
    std::string _name;
    std::type_index _type;
    std::function<Component*(GameObject&)> _add;
    std::function<Component*(const GameObject&)> _find;
    std::map<std::string, FieldRead, std::less<>> _fields;
    std::map<std::string, Method, std::less<>> _methods;
};

template <class T>
class ComponentTypeBuilder {
public:
    ComponentTypeBuilder(ComponentType& type, const class ComponentRegistry& registry)
        : _type(type), _registry(registry) {}

    // A public data member, read with FieldReader<M>.
    template <class M, class C>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Field(std::string name, M C::*member) {
        _type.AddField(std::move(name), [member](Component& c, const LayoutValue& v, LayoutContext& ctx) {
            return FieldReader<M>::Read(v, static_cast<T&>(c).*member, ctx);
        });
        return *this;
    }

    // An enumeration member named in layouts by text ("overlay"); integers are accepted too.
    template <class E, class C>
    requires(std::is_enum_v<E>&& std::is_base_of_v<C, T>) ComponentTypeBuilder& Field(
        std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
        _type.AddField(
            std::move(name), [member, table](Component& c, const LayoutValue& v, LayoutContext& ctx) {
                if (v.IsString()) {
                    for (const auto& [text, value] : table) {
                        if (text == v.AsString()) {
                            static_cast<T&>(c).*member = value;
                            return FieldError();
                        }
                    }
                    std::string known;
                    for (const auto& entry : table)
                        known += (known.empty() ? "" : ", ") + entry.first;
                    return FieldError("unknown value " + v.Describe() + " (one of: " + known + ")");
                }
                return FieldReader<E>::Read(v, static_cast<T&>(c).*member, ctx);
            });
        return *this;
    }

    // A value handed to a setter member function once the layout's references are resolved.
    template <class V, class R, class C>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Property(std::string name, R (C::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        return Property<Value>(std::move(name),
                               [setter](T& target, Value value) { (target.*setter)(std::move(value)); });
    }
    // The same with any callable setter(T&, Value).
    template <class Value, class F>
    ComponentTypeBuilder& Property(std::string name, F setter) {
        _type.AddField(std::move(name),
                       [setter](Component& c, const LayoutValue& v, LayoutContext& ctx) -> FieldError {
                           Value& value = ctx.Keep<Value>();
                           if (FieldError error = FieldReader<Value>::Read(v, value, ctx)) return error;
                           T* target = &static_cast<T&>(c);
                           ctx.AddDeferred([target, &value, setter]() -> FieldError {
                               setter(*target, std::move(value));
                               return std::nullopt;
                           });
                           return std::nullopt;
                       });
        return *this;
    }

    // A method that event fields of layouts may call: no parameter, or one of bool, int, float,
    // std::string (fixed in the layout, or passed on from the event).
    template <class R, class C>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Method(std::string name, R (C::*method)()) {
        ComponentType::Method entry;
        entry.invoke = [method](Component& c, const std::any&) { (static_cast<T&>(c).*method)(); };
        _type.AddMethod(std::move(name), std::move(entry));
        return *this;
    }
    template <class R, class A, class C>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Method(std::string name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        ComponentType::Method entry;
        entry.parameter = std::type_index(typeid(Arg));
        entry.invoke = [method](Component& c, const std::any& argument) {
            (static_cast<T&>(c).*method)(std::any_cast<const Arg&>(argument));
        };
        entry.readArgument = [](const LayoutValue& v, std::any& out, LayoutContext& ctx) -> FieldError {
            Arg value{};
            if (FieldError error = FieldReader<Arg>::Read(v, value, ctx)) return error;
            out = std::move(value);
            return std::nullopt;
        };
        _type.AddMethod(std::move(name), std::move(entry));
        return *this;
    }

    // A callable as a method: fn(T&) or, with Arg given, fn(T&, Arg).
    template <class F>
    requires(std::is_invocable_v<F, T&> &&
             !std::is_member_function_pointer_v<F>) ComponentTypeBuilder& Method(std::string name, F fn) {
        ComponentType::Method entry;
        entry.invoke = [fn](Component& c, const std::any&) { fn(static_cast<T&>(c)); };
        _type.AddMethod(std::move(name), std::move(entry));
        return *this;
    }
    template <class Arg, class F>
    requires(std::is_invocable_v<F, T&, Arg> &&
             !std::is_member_function_pointer_v<F>) ComponentTypeBuilder& Method(std::string name, F fn) {
        ComponentType::Method entry;
        entry.parameter = std::type_index(typeid(Arg));
        entry.invoke = [fn](Component& c, const std::any& argument) {
            fn(static_cast<T&>(c), std::any_cast<const Arg&>(argument));
        };
        entry.readArgument = [](const LayoutValue& v, std::any& out, LayoutContext& ctx) -> FieldError {
            Arg value{};
            if (FieldError error = FieldReader<Arg>::Read(v, value, ctx)) return error;
            out = std::move(value);
            return std::nullopt;
        };
        _type.AddMethod(std::move(name), std::move(entry));
        return *this;
    }

    // Takes the fields and methods of a registered base type (e.g. a custom button taking
    // "Button"'s). The base must be registered first.
    ComponentTypeBuilder& Inherit(std::string_view baseName);

private:
    ComponentType& _type;
    const ComponentRegistry& _registry;
};

class ComponentRegistry {
public:
    // The registry layouts use unless given another; the engine's own components (widgets,
    // Animator, AudioSource, …) are registered in it on first use.
    static ComponentRegistry& Default();

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        return Register<T>(std::move(name),
                           [](GameObject& object) -> T* { return object.AddComponent<T>(); });
    }
    // With a factory, for components without a default constructor.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name, std::function<T*(GameObject&)> factory) {
        static_assert(std::is_base_of_v<Component, T>, "layouts can only create components");
        auto type = std::make_unique<ComponentType>(
            name, std::type_index(typeid(T)), [factory](GameObject& o) -> Component* { return factory(o); },
            [](const GameObject& o) -> Component* { return o.GetComponent<T>(); });
        ComponentType& added = *type;
        _byType[std::type_index(typeid(T))] = &added;
        _types[std::move(name)] = std::move(type);
        return ComponentTypeBuilder<T>(added, *this);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* FindByType(std::type_index type) const;
    std::vector<std::string> TypeNames() const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _types;
    std::unordered_map<std::type_index, const ComponentType*> _byType;
};

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Inherit(std::string_view baseName) {
    if (const ComponentType* base = _registry.Find(baseName)) _type.Inherit(*base);
    return *this;
}

// Registers the engine's own components (in BuiltinComponents.cpp); Default() calls it once.
void RegisterBuiltinComponents(ComponentRegistry& registry);

}  // namespace engine

#include "engine/resources/EventFieldReader.h"
