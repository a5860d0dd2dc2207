#pragma once

#include <string>
#include <vector>

/// Labels the elements of an array field in the editor; the running game ignores it.
struct NamedArrayAttribute {
    explicit NamedArrayAttribute(std::vector<std::string> elementNames) : names(std::move(elementNames)) {}

    std::vector<std::string> names;
};
