#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ContentNode.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Component;
class CopyMap;
class SceneObject;

/// Names a type, even an incomplete one, in a way that compares equal across translation units.
using TypeKey = std::string_view;

template <class T>
TypeKey TypeKeyOf() {
    return typeid(std::remove_cvref_t<T>*).name();
}

/// How one kind of value is read from content and copied; see `Authored`.
struct Codec {
    void (*load)(void* value, const ContentNode& node, const SceneObject* holder);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
    std::shared_ptr<void> (*create)();
};

struct FieldInfo {
    std::string_view name;
    void* (*locate)(void* instance);
    const Codec* codec;
};

struct MethodInfo {
    /// Whether arguments of these types will do. A method may ignore the last ones.
    bool Accepts(std::span<const TypeKey> arguments) const;

    std::string_view name;
    std::vector<TypeKey> parameters;
    /// For the parameter of a method that has exactly one, if content can give it.
    const Codec* parameterCodec;
    /// Gives back the routine of a method that is one.
    std::optional<Routine> (*invoke)(void* instance, const void* const* arguments);
};

/// What a component, record or data object has listed of itself and its bases.
/// An `instance` is the address of a whole object of this type.
struct TypeInfo {
    struct Facet {
        TypeKey key;
        void* (*locate)(void* instance);
    };

    /// The component type that content calls so: its name, with as many scopes as make it unique.
    static const TypeInfo& OfComponent(const ContentNode& entry);
    static bool RegisterComponent(const TypeInfo& (*describe)());

    void Load(void* instance, const ContentNode& fieldValues, const SceneObject* holder) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// The instance as this type or one of its listed bases; null for any other type.
    void* Cast(void* instance, TypeKey key) const;
    bool IsCalled(std::string_view shortName) const;

    std::string name;
    const std::type_info* type = nullptr;
    std::vector<Facet> facets;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Set for component types that are not abstract.
    std::unique_ptr<Component> (*create)() = nullptr;
    void* (*instanceOf)(Component*) = nullptr;
};
