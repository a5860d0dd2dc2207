/*
 * Turns XML text into a tree of plain values and back, with pugixml doing the reading and the
 * writing. Parsing copies the library's document recursively into elements that own their strings,
 * so the result outlives that document. Writing goes the other way through a new document, which
 * is saved to a string.
 */
#include "engine/storage/Xml.h"

#include <sstream>

#include <pugixml.hpp>

namespace {

/// Copies what is inside `from`. False if it nests too deeply.
bool CopyContents(pugi::xml_node from, Xml& to, int depth) {
    // The document itself has depth 0 and its root 1, so 64 nested elements pass and a 65th fails
    // the whole parse.
    if (depth > Xml::MAX_DEPTH) return false;
    for (pugi::xml_attribute attribute : from.attributes()) {
        to.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (pugi::xml_node node : from.children()) {
        if (node.type() != pugi::node_element) {
            // Pieces of text around a child are joined: "x", a child, then "y" give "xy", and the
            // child's place between them is lost.
            to.text += node.value();
        } else if (!CopyContents(node, to.children.emplace_back(Xml{.name = node.name()}), depth + 1)) {
            return false;
        }
    }
    return true;
}

void Append(const Xml& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Set before the children are appended, so all text is written ahead of them.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const Xml& child : element.children) Append(child, node);
}

}  // namespace

std::optional<Xml> Xml::Parse(std::string_view text) {
    pugi::xml_document document;
    // As a fragment the parser reports text beside the root, which it would otherwise drop in silence.
    const unsigned options = pugi::parse_default | pugi::parse_fragment;
    if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return std::nullopt;
    Xml top;
    // `top` stands for the document, so its children are the roots: none, two, or text beside one
    // all give nothing.
    if (!CopyContents(document, top, 0) || top.children.size() != 1 || !top.text.empty()) return std::nullopt;
    return std::move(top.children.front());
}

const Xml& Xml::Child(std::string_view childName) const {
    // One shared empty element, so lookups can be chained without a check.
    static const Xml missing;
    for (const Xml& child : children) {
        if (child.name == childName) return child;
    }
    return missing;
}

std::optional<std::string> Xml::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

std::string Xml::ToString() const {
    pugi::xml_document document;
    Append(*this, document);
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}
