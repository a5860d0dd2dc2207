/*
 * Turns compiler-made names into those that content files use, for types by demangling and for
 * enum members by reading a function signature.
 */
#include "engine/core/Names.h"

#include <cstdlib>

#include <cxxabi.h>

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // Falls back to the raw name if demangling fails; freeing null does nothing.
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind('.') + 1);
}

// The signature ends like "[VALUES = <(Side)-1, Side::Left, Side::Right, (Side)2>]".
std::vector<EnumMember> detail::ReadSpelledValues(std::string_view signature) {
    std::string_view rest = signature.substr(signature.find('<') + 1);
    rest = rest.substr(0, rest.rfind('>'));
    std::vector<EnumMember> members;
    // The value follows from the position alone: in the example above, "(Side)-1" is -1, Left 0
    // and Right 1.
    for (int value = FIRST_NAMED_VALUE; !rest.empty(); ++value) {
        const size_t comma = rest.find(", ");
        const std::string_view spelled = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? "" : rest.substr(comma + 2);
        const std::string_view name = spelled.substr(spelled.find_last_of(":)") + 1);
        // A value without a name is spelled as a cast, "(Side)2", which leaves "2" and is skipped.
        const bool isNumber = name.find_first_not_of("-0123456789") == std::string_view::npos;
        if (!isNumber) members.push_back({value, std::string(name)});
    }
    return members;
}
