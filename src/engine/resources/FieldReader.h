#pragma once
// How a layout value becomes a field of a component. FieldReader<T>::Read(value, out, context)
// fills `out` or says what is wrong. Readers exist for numbers, bools, texts, enums (as integers;
// names through ComponentTypeBuilder::Field with a name table), Vector2 ([x, y]), Color ("#RRGGBB",
// "#RRGGBBAA", a colour name, or [r, g, b, a] in 0…1), references to objects and components of the
// same layout (a path, see LayoutContext), resources by path (clips, sprites, templates, text,
// animator controllers) and lists of any of these. A game type gets a reader by specialising
// FieldReader for it.
//
// `out` must stay where it is until the instantiation finishes: references are filled in then.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/resources/LayoutContext.h"
#include "engine/resources/LayoutValue.h"
#include "engine/resources/Resources.h"
#include "platform/NumberCast.h"

namespace engine {

template <class T, class Enable = void>
struct FieldReader;  // no reader for this type: specialise FieldReader<T>

inline FieldError Expected(std::string_view what, const LayoutValue& got) {
    return "expected " + std::string(what) + ", got " + got.Describe();
}

// A number a float can hold: converting a larger one (1e300) is undefined.
inline bool IsFloatNumber(const LayoutValue& value) {
    return value.IsNumber() && platform::FitsInFloat(value.AsNumber());
}

template <>
struct FieldReader<bool> {
    static FieldError Read(const LayoutValue& value, bool& out, LayoutContext&) {
        if (!value.IsBool()) return Expected("true or false", value);
        out = value.AsBool();
        return std::nullopt;
    }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static FieldError Read(const LayoutValue& value, T& out, LayoutContext&) {
        if (!value.IsInteger()) return Expected("a whole number", value);
        const int64_t v = value.AsInteger();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<T>::max())
                return Expected("a whole number in range", value);
        } else {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                return Expected("a whole number in range", value);
        }
        out = static_cast<T>(v);
        return std::nullopt;
    }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static FieldError Read(const LayoutValue& value, T& out, LayoutContext&) {
        if (!value.IsNumber()) return Expected("a number", value);
        if constexpr (std::is_same_v<T, float>) {
            if (!platform::FitsInFloat(value.AsNumber())) return Expected("a number in range", value);
        }
        out = static_cast<T>(value.AsNumber());
        return std::nullopt;
    }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_enum_v<T>>> {
    static FieldError Read(const LayoutValue& value, T& out, LayoutContext&) {
        if (!value.IsInteger()) return Expected("a whole number", value);
        out = static_cast<T>(value.AsInteger());
        return std::nullopt;
    }
};

template <>
struct FieldReader<std::string> {
    static FieldError Read(const LayoutValue& value, std::string& out, LayoutContext&) {
        if (!value.IsString()) return Expected("a text", value);
        out = value.AsString();
        return std::nullopt;
    }
};

template <>
struct FieldReader<Vector2> {
    static FieldError Read(const LayoutValue& value, Vector2& out, LayoutContext&) {
        if (!value.IsArray() || value.Size() != 2 || !IsFloatNumber(value.At(0)) ||
            !IsFloatNumber(value.At(1))) {
            return Expected("[x, y]", value);
        }
        out = {static_cast<float>(value.At(0).AsNumber()), static_cast<float>(value.At(1).AsNumber())};
        return std::nullopt;
    }
};

template <>
struct FieldReader<Color> {
    static FieldError Read(const LayoutValue& value, Color& out, LayoutContext&) {
        if (value.IsString()) {
            if (auto color = Color::FromName(value.AsString())) {
                out = *color;
                return std::nullopt;
            }
            return Expected("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a name)", value);
        }
        if (value.IsArray() && (value.Size() == 3 || value.Size() == 4)) {
            float channels[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < value.Size(); ++i) {
                if (!IsFloatNumber(value.At(i))) return Expected("[r, g, b, a] numbers", value);
                channels[i] = static_cast<float>(value.At(i).AsNumber());
            }
            out = {channels[0], channels[1], channels[2], channels[3]};
            return std::nullopt;
        }
        return Expected("a colour", value);
    }
};

// Reads a reference path: a text, or null / "" for "no reference". Fills *path.
inline FieldError ReadReferencePath(const LayoutValue& value, std::string& path) {
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString())
        return Expected("a path of this layout (\"Panel/Label\", \".\" for the root)", value);
    path = value.AsString();
    return std::nullopt;
}

template <>
struct FieldReader<Ref<GameObject>> {
    static FieldError Read(const LayoutValue& value, Ref<GameObject>& out, LayoutContext& context) {
        std::string path;
        if (FieldError error = ReadReferencePath(value, path)) return error;
        out = nullptr;
        if (path.empty()) return std::nullopt;
        context.AddReference(path, [&out](GameObject& target) -> FieldError {
            out = &target;
            return std::nullopt;
        });
        return std::nullopt;
    }
};

// The component type's name for messages; layouts name components by their registered names,
// which ComponentRegistry knows, so this only needs to be recognisable.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
struct FieldReader<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static FieldError Read(const LayoutValue& value, Ref<T>& out, LayoutContext& context) {
        std::string path;
        if (FieldError error = ReadReferencePath(value, path)) return error;
        out = nullptr;
        if (path.empty()) return std::nullopt;
        context.AddReference(path, [&out, path](GameObject& target) -> FieldError {
            T* component = target.GetComponent<T>();
            if (!component) return "object '" + path + "' has no " + ReadableTypeName(typeid(T));
            out = component;
            return std::nullopt;
        });
        return std::nullopt;
    }
};

// Resources by path: any asset type Resources knows (AssetTraits).
template <class U>
struct FieldReader<std::shared_ptr<U>, std::enable_if_t<IsResourceAsset<std::remove_const_t<U>>>> {
    static FieldError Read(const LayoutValue& value, std::shared_ptr<U>& out, LayoutContext& context) {
        out = nullptr;
        if (value.IsNull() || (value.IsString() && value.AsString().empty())) return std::nullopt;
        if (!value.IsString()) return Expected("a resource path", value);
        auto loaded = context.GetResources().Find<std::remove_const_t<U>>(value.AsString());
        if (!loaded) return loaded.ErrorMessage();
        out = std::move(loaded).Value();
        return std::nullopt;
    }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static FieldError Read(const LayoutValue& value, std::vector<T>& out, LayoutContext& context) {
        if (!value.IsArray()) return Expected("a list", value);
        out.clear();
        out.resize(value.Size());  // sized once: element references point into it
        const std::string field = context.Field();
        FieldError firstError;
        for (size_t i = 0; i < value.Size() && !firstError; ++i) {
            std::string element = field;
            element += IndexText(i);
            context.SetField(std::move(element));
            firstError = FieldReader<T>::Read(value.At(i), out[i], context);
            if (firstError) {
                std::string message = IndexText(i);
                message += ": ";
                message += *firstError;
                firstError = std::move(message);
            }
        }
        context.SetField(field);
        return firstError;
    }
};

}  // namespace engine
