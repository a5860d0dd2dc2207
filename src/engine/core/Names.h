#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// A type's full name with dots between its scopes, as content files write it: "Game1.Hero".
std::string TypeName(const std::type_info& type);
/// The last piece of `TypeName`: "Hero".
std::string SimpleTypeName(const std::type_info& type);

struct EnumMember {
    int value;
    std::string name;
};

namespace detail {

inline constexpr int FIRST_NAMED_VALUE = -1;
/// Up to 100, which the painters' plain canvas is.
inline constexpr int NAMED_VALUE_COUNT = 102;

/// The compiler spells out each value in this function's signature, by name where it has one.
template <auto... VALUES>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... INDEX>
const char* SpellEnum(std::integer_sequence<int, INDEX...>) {
    return SpellValues<static_cast<Enum>(INDEX + FIRST_NAMED_VALUE)...>();
}

std::vector<EnumMember> ReadSpelledValues(std::string_view signature);

}  // namespace detail

/// The members of an `enum class` whose values lie from -1 to 100, in the order of their values.
template <class Enum>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members = detail::ReadSpelledValues(
        detail::SpellEnum<Enum>(std::make_integer_sequence<int, detail::NAMED_VALUE_COUNT>()));
    return members;
}

/// The member's name, or the number of a value that has none.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string ToString(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (static_cast<Enum>(member.value) == value) return member.name;
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.name == name) return static_cast<Enum>(member.value);
    }
    return std::nullopt;
}
