/*
 * Parses an SVG file, checks its ids and merges the files it refers to into one document. The
 * Importer rewrites the drawing first, and each reference to another file opens that file and
 * rewrites it in turn, so indirect loans are found too. The lenders are copied into the drawing
 * only when all of that is done. The source text is kept beside the document because places are
 * found by counting its lines.
 */
#include "tools/bake/pictures/SvgFile.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "tools/bake/BakeError.h"

namespace {

// Lists the root and all elements below it. find_node leaves out the root itself, and the
// predicate returns false so that the walk never stops early.
std::vector<pugi::xml_node> ElementsFrom(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements{root};
    root.find_node([&](pugi::xml_node node) {
        if (node.type() == pugi::node_element) elements.push_back(node);
        return false;
    });
    return elements;
}

}  // namespace

/// Rewrites the ids and references of one drawing and of the files that lend it shapes.
class SvgFile::Importer {
public:
    explicit Importer(SvgFile& drawing) : _drawing(drawing) {}

    // Rewrite must finish before the copies are appended: it fills the list of lenders, and it
    // would otherwise walk into the copies and prefix their ids again.
    void Run() {
        Rewrite(_drawing);
        for (const auto& [path, lender] : _lenders) {
            _drawing.Root().append_child("defs").append_copy(lender.Root());
        }
    }

private:
    // The drawing's own ids stay unchanged. An id in "art/leaf.svg" gets "art-leaf-svg--" before
    // it, which needs no escaping in a reference.
    std::string Prefix(const SvgFile& file) const {
        if (&file == &_drawing) return "";
        std::string prefix = file._source.path + "--";
        std::ranges::replace_if(
            prefix, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
        return prefix;
    }

    void Rewrite(SvgFile& file) {
        for (const pugi::xml_node element : ElementsFrom(file.Root())) {
            for (pugi::xml_attribute attribute : element.attributes()) {
                const std::string name = attribute.name(), value = attribute.value();
                if (name == "id") {
                    attribute = (Prefix(file) + value).c_str();
                } else if (name == "href" || name == "xlink:href") {
                    attribute = Resolve(file, element, value).c_str();
                } else if (value.find("url(") != std::string::npos) {
                    attribute = ResolveUrls(file, element, value).c_str();
                }
            }
        }
    }

    // Replaces only the reference between the brackets and quotes, for each url( in the value.
    // With a lender whose path is "leaf.svg", "url(leaf.svg#a)" becomes "url(#leaf-svg--a)". If
    // nothing follows the bracket, `start` and then `end` are npos, and it throws.
    std::string ResolveUrls(SvgFile& file, pugi::xml_node element, std::string value) {
        for (size_t start = 0; (start = value.find("url(", start)) != std::string::npos;) {
            start = value.find_first_not_of("'\" ", start + 4);
            const size_t end = value.find_first_of("'\" )", start);
            if (end == std::string::npos) throw BakeError(file.Place(element), "url( is not closed");
            value.replace(start, end - start, Resolve(file, element, value.substr(start, end - start)));
        }
        return value;
    }

    /// Turns "#id" or "FILE#id" into the reference that holds once all files are one.
    std::string Resolve(SvgFile& file, pugi::xml_node element, const std::string& reference) {
        const size_t hash = reference.find('#');
        if (hash == std::string::npos) throw BakeError(file.Place(element), "expected #id or FILE.svg#id");
        const std::string name = reference.substr(0, hash), id = reference.substr(hash + 1);
        // Without a file name the reference means the file in which it stands, which may be a
        // lender and not the drawing.
        const std::optional<Source> source = name.empty() ? file._source : file._source.Find(name);
        if (!source) throw BakeError(file.Place(element), "there is no file " + name);
        const SvgFile& lender = Open(*source);
        // `_ids` was filled at parsing and still holds the ids without prefix, so this works
        // whether or not the lender is rewritten already.
        if (!lender._ids.contains(id)) {
            throw BakeError(file.Place(element), fmt::format("there is no id \"{}\" in {}", id, source->path));
        }
        return "#" + Prefix(lender) + id;
    }

    const SvgFile& Open(const Source& source) {
        // A lender may refer back to the drawing, which must not be imported into itself.
        if (source.path == _drawing._source.path) return _drawing;
        // The entry is in the map before it is rewritten, so two files that refer to each other do
        // not recurse for ever. Nested calls may add more lenders, but a std::map keeps references
        // to its entries valid.
        const auto [entry, isNew] = _lenders.try_emplace(source.path, source);
        if (isNew) {
            Rewrite(entry->second);
            for (pugi::xml_node group : entry->second.Root().children("g")) group.remove_attribute("display");
        }
        return entry->second;
    }

    SvgFile& _drawing;
    std::map<std::string, SvgFile> _lenders;
};

// `_text` reads through the member, since the parameter has been moved from by then. This relies
// on `_source` being declared before `_text`.
SvgFile::SvgFile(Source source) : _source(std::move(source)), _text(_source.Read()) {
    // White space is kept because it counts inside <text>.
    const auto result = _document.load_buffer(_text.data(), _text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw BakeError(PlaceAt(result.offset), result.description());
    if (std::string_view(Root().name()) != "svg") throw BakeError(Place(Root()), "expected <svg>");
    for (const pugi::xml_node element : ElementsFrom(Root())) {
        // An element without an id gives an empty string, which is not counted as a repeat.
        const std::string id = element.attribute("id").value();
        if (id.empty() || _ids.insert(id).second) continue;
        throw BakeError(Place(element), fmt::format("the id \"{}\" is used twice", id));
    }
}

void SvgFile::ImportReferences() {
    Importer(*this).Run();
}

std::string SvgFile::PlaceAt(ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
    return fmt::format("{}:{}", _source.path, std::count(_text.begin(), end, '\n') + 1);
}
