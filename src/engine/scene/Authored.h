/*
 * Fills typed C++ values from the nodes of content files and copies such values between objects.
 * The specialisations for optionals, lists and arrays hand each element to that of its own type,
 * so nested kinds need no further code. `CODEC_OF` puts loading, copying and creating a type
 * behind `void*` functions, for callers that know the type only at run time. Copying goes through
 * `CopyAuthored` at each level, which lets references be redirected however deep they lie.
 */
#pragma once

#include <array>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/scene/Binding.h"
#include "engine/scene/References.h"

/// Specialised for each kind of value that a content file can hold. `Load(value, node, holder)` reads one,
/// where `holder` is the scene object being filled, or null in a data object. A value that holds references
/// also has `Copy(to, from, copies)`; any other is assigned.
template <class T>
struct Authored;

// A type without a specialisation fails here, because `Authored<T>` is then incomplete. The
// specialisation must be declared before the type is first tested.
template <class T>
concept Authorable = requires(T& value, const ContentNode& node) { Authored<T>::Load(value, node, nullptr); };

template <class T>
void CopyAuthored(T& to, const T& from, const CopyMap& copies) {
    // Chosen at compile time. For a vector of `Ref`, the vector's `Copy` comes back here for each
    // element and reaches the `Copy` of `Ref`; plain assignment would leave the new references
    // pointing at the old objects.
    if constexpr (requires { Authored<T>::Copy(to, from, copies); }) {
        Authored<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

// The pointers passed in must point to exactly a `T`, as the casts check nothing.
template <Authorable T>
inline constexpr Codec CODEC_OF{
    [](void* value, const ContentNode& node, const SceneObject* holder) {
        Authored<T>::Load(*static_cast<T*>(value), node, holder);
    },
    [](void* to, const void* from, const CopyMap& copies) {
        CopyAuthored(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    []() -> std::shared_ptr<void> {
        // `new T()` starts plain numbers at zero. The deleter casts back to `T`, so that its
        // destructor runs.
        return {new T(), [](void* value) { delete static_cast<T*>(value); }};
    },
};

/// A value that one accessor of `ContentNode` reads.
template <auto READ>
struct AuthoredBy {
    // `READ` is a pointer to a member function, called on the node. The holder goes unused, since
    // these values are read without following a path.
    template <class T>
    static void Load(T& value, const ContentNode& node, const SceneObject*) {
        value = (node.*READ)();
    }
};

template <>
struct Authored<bool> : AuthoredBy<&ContentNode::Bool> {};
template <>
struct Authored<int> : AuthoredBy<&ContentNode::Int> {};
template <>
struct Authored<float> : AuthoredBy<&ContentNode::Float> {};
template <>
struct Authored<std::string> : AuthoredBy<&ContentNode::Text> {};
template <>
struct Authored<Vec2> : AuthoredBy<&ContentNode::Vector> {};
template <>
struct Authored<Color> : AuthoredBy<&ContentNode::Colour> {};
template <class Enum>
    requires std::is_enum_v<Enum>
struct Authored<Enum> : AuthoredBy<&ContentNode::Choice<Enum>> {};

/// `[x, y]` or `[x, y, z]`.
template <>
struct Authored<Vec3> {
    static void Load(Vec3& value, const ContentNode& node, const SceneObject*) {
        const auto numbers = node.Numbers(2, 3);
        // `[3, 4]` becomes (3, 4, 0).
        value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
    }
};

template <>
struct Authored<Vec4> {
    static void Load(Vec4& value, const ContentNode& node, const SceneObject*) {
        const auto numbers = node.Numbers(4, 4);
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
};

/// `[x, y, width, height]`.
template <>
struct Authored<Rect> {
    static void Load(Rect& value, const ContentNode& node, const SceneObject*) {
        const auto numbers = node.Numbers(4, 4);
        value = Rect::FromCorner({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    }
};

template <class T>
struct Authored<Asset<T>> {
    static void Load(Asset<T>& value, const ContentNode& node, const SceneObject*) {
        // Null clears the value instead of keeping a default set earlier.
        value = node.IsNull() ? Asset<T>() : Assets::Load<T>(node);
    }
};

/// A path; see `FollowPath`.
template <class T>
struct Authored<Ref<T>> {
    static void Load(Ref<T>& value, const ContentNode& node, const SceneObject* holder) {
        // `typeid(T*)` also works where `T` is only declared, which `typeid(T)` would not for a
        // class.
        value = node.IsNull() ? Ref<T>() : FindFacet(FollowPath(node, holder), typeid(T*), node).As<T>();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        to = copies.Redirect({from.Get(), from.Id()}).template As<T>();
    }
};

template <class... Args>
struct Authored<Event<Args...>> {
    static void Load(Event<Args...>& event, const ContentNode& node, const SceneObject* holder) {
        // The argument types in order: two keys for `Event<int, std::string>`, an empty array for
        // `Event<>`.
        const std::array<TypeKey, sizeof...(Args)> arguments{TypeKeyOf<Args>()...};
        Binding::LoadAll(event, arguments, node, holder);
    }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& copies) {
        Binding::CopyAll(to, from, copies);
    }
};

template <Authorable T>
struct Authored<std::optional<T>> {
    static void Load(std::optional<T>& value, const ContentNode& node, const SceneObject* holder) {
        // Emptied first, so a null node removes a default value.
        value.reset();
        if (!node.IsNull()) Authored<T>::Load(value.emplace(), node, holder);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        // `to` and `from` must be different objects, or the value is gone before it is read.
        to.reset();
        if (from) CopyAuthored(to.emplace(), *from, copies);
    }
};

template <Authorable T>
struct Authored<std::vector<T>> {
    static void Load(std::vector<T>& list, const ContentNode& node, const SceneObject* holder) {
        // The file's list replaces a default one: {1, 2} loaded from `[5]` ends as {5}.
        list.clear();
        for (const ContentNode& item : node.Items()) Authored<T>::Load(list.emplace_back(), item, holder);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        // As with optionals, copying a list onto itself would empty it.
        to.clear();
        for (const T& item : from) CopyAuthored(to.emplace_back(), item, copies);
    }
};

/// A list of exactly that many.
template <Authorable T, size_t COUNT>
struct Authored<std::array<T, COUNT>> {
    static void Load(std::array<T, COUNT>& list, const ContentNode& node, const SceneObject* holder) {
        // Checked before the first element is written, because the loop indexes the node's items
        // up to `COUNT`.
        if (node.Items().size() != COUNT) node.Fail("expected a list of " + std::to_string(COUNT));
        for (size_t i = 0; i < COUNT; ++i) Authored<T>::Load(list[i], node.Items()[i], holder);
    }
    static void Copy(std::array<T, COUNT>& to, const std::array<T, COUNT>& from, const CopyMap& copies) {
        // Both lengths are equal by type, so nothing is checked; going element by element keeps
        // references redirected.
        for (size_t i = 0; i < COUNT; ++i) CopyAuthored(to[i], from[i], copies);
    }
};
