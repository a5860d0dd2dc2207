#pragma once

#include <set>
#include <string>

#include <pugixml.hpp>

#include "tools/bake/Source.h"

/// A parsed SVG source that can say on which line an element stands.
class SvgFile {
public:
    /// Throws if the file is no SVG or uses an id twice.
    explicit SvgFile(Source source);

    pugi::xml_node Root() const { return _document.document_element(); }
    /// "path:line".
    std::string Place(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

    /// Makes the document stand alone: every file that it refers to, directly or not, is copied into its `<defs>`
    /// under ids that cannot clash. Throws on a reference to a missing file or id.
    void ImportReferences();

private:
    class Importer;

    std::string PlaceAt(ptrdiff_t offset) const;

    Source _source;
    std::string _text;
    pugi::xml_document _document;
    std::set<std::string> _ids;
};
