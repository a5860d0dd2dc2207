#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An XML element with everything below it. A document is its root element.
struct Xml {
    /// Deeper text is refused, so that no tree can exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    /// None unless `text` is well-formed UTF-8 XML with one root. Entities that a document defines are not expanded.
    static std::optional<Xml> Parse(std::string_view text);

    /// The first child of that name, or an element without name, text or children.
    const Xml& Child(std::string_view childName) const;
    std::optional<std::string> Attribute(std::string_view attributeName) const;

    /// A whole document: the declaration, then this element, indented.
    std::string ToString() const;

    std::string name;
    /// The character data that stands directly inside the element.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;
};
