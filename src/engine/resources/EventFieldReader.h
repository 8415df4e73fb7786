/*
 * Turns a layout's list of calls into listeners on a widget event, in two stages. While reading,
 * each call is checked against the registry, its argument is converted, and a reference to the
 * target is queued in the LayoutContext. When that reference resolves, the component is looked up
 * on the object and the listener is added. Errors can therefore come from either stage.
 */
#pragma once
// Layout reader for widget events (a button's "onClick", a slider's "onValueChanged"): a list of
// calls of registered methods on components of the same layout,
//
//   "onClick": [ {"target": "GameRoot", "component": "GameManager", "method": "SelectMusicBottonOnClick",
//                 "argument": 2} ]
//
// "target" defaults to the layout's root ("."). A method with a parameter takes "argument" from
// the layout, or, without one, the event's own value (a slider's float, a toggle's bool).
// Included by ComponentRegistry.h.
#include <any>
#include <tuple>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class... Args>
struct FieldReader<UiEvent<Args...>> {
    static FieldError Read(const LayoutValue& value, UiEvent<Args...>& out, LayoutContext& context) {
        if (!value.IsArray()) return Expected("a list of calls", value);
        for (size_t i = 0; i < value.Size(); ++i) {
            // Reading stops at the first bad call, whose index is put before the message;
            // references queued by earlier calls stay queued.
            if (FieldError error = ReadCall(value.At(i), out, context)) {
                std::string message = IndexText(i);
                message += ": ";
                message += *error;
                return message;
            }
        }
        return std::nullopt;
    }

private:
    static FieldError ReadCall(const LayoutValue& call, UiEvent<Args...>& out, LayoutContext& context) {
        if (!call.IsObject()) return Expected("{\"target\", \"component\", \"method\"}", call);
        // The root also stands when "target" is null, since ReadReferencePath then leaves the path
        // untouched; an empty text does replace it.
        std::string target = ".";
        std::string componentName;
        std::string methodName;
        if (auto member = call.Member("target")) {
            if (FieldError error = ReadReferencePath(*member, target)) return error;
        }
        auto component = call.Member("component");
        auto method = call.Member("method");
        if (!component || !component->IsString())
            return FieldError("a call needs \"component\" (a type name)");
        if (!method || !method->IsString()) return FieldError("a call needs \"method\" (a method name)");
        componentName = component->AsString();
        methodName = method->AsString();
        const ComponentType* type = context.Registry().Find(componentName);
        if (!type) return "unknown component type '" + componentName + "'";
        const ComponentType::Method* entry = type->FindMethod(methodName);
        if (!entry) return componentName + " has no method '" + methodName + "'";

        std::any fixed;
        bool passEventValue = false;
        if (auto argument = call.Member("argument")) {
            // Methods without a parameter have no readArgument, so this check must come before the
            // call below.
            if (!entry->parameter) return componentName + "." + methodName + " takes no argument";
            if (FieldError error = entry->readArgument(*argument, fixed, context))
                return "argument: " + *error;
        } else if (entry->parameter) {
            if constexpr (sizeof...(Args) == 1) {
                using EventValue = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
                // The types must match exactly, because invoke unpacks the value with any_cast,
                // which does not convert. A float event cannot feed an int parameter, so such a
                // call needs a fixed "argument".
                passEventValue = *entry->parameter == std::type_index(typeid(EventValue));
            }
            if (!passEventValue) return componentName + "." + methodName + " needs an \"argument\"";
        }
        // The listener gets its own copy of invoke and so does not rely on the registry entry;
        // type is used only while the reference resolves.
        ComponentType::MethodInvoke invoke = entry->invoke;
        context.AddReference(
            target,
            [&out, type, invoke, fixed, passEventValue, componentName](GameObject& object) -> FieldError {
                Component* found = type->FindOn(object);
                if (!found) return "object '" + object.Name() + "' has no " + componentName;
                Ref<Component> receiver(found);
                out.AddListener([receiver, invoke, fixed, passEventValue](Args... args) {
                    Component* component = receiver.Get();
                    // The component may be gone when the event fires; the call is then skipped.
                    if (!component) return;
                    if constexpr (sizeof...(Args) == 1) {
                        if (passEventValue) {
                            // Args holds exactly one type here, so the expansion makes a single
                            // value, stored without const or reference as any_cast expects.
                            invoke(*component, std::any(std::remove_cvref_t<Args>(args)...));
                            return;
                        }
                    } else {
                        ((void)args, ...);
                        (void)passEventValue;  // only events with one value can pass it on
                    }
                    // Here fixed holds the layout's argument, or is empty for a method without
                    // parameter, whose invoke ignores it. With "argument": 2 on a slider, the
                    // method receives 2 whatever the slider's value.
                    invoke(*component, fixed);
                });
                return std::nullopt;
            });
        return std::nullopt;
    }
};

}  // namespace engine
