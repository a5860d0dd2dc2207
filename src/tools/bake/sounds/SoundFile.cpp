/*
 * Reads a sound table or clip file into entries, each with its variants and the clips they play. A
 * key with a list gets numbered variants, and a variant that only refers to another sound is
 * followed, across files if need be, until a real recipe turns up. Names are built from the file's
 * stem, so they match however the reference was written.
 */
#include "tools/bake/sounds/SoundFile.h"

#include <fmt/format.h>

namespace {

/// A longer chain of `clip` references is taken for a circle.
constexpr int MAX_REFERENCE_DEPTH = 8;

using NamedNode = std::pair<std::string, SourceNode>;

std::string StemOf(const Source& source) {
    return source.Without(source.path.ends_with(SoundFile::TABLE_SUFFIX) ? SoundFile::TABLE_SUFFIX
                                                                         : SoundFile::CLIPS_SUFFIX);
}

std::vector<NamedNode> VariantsOf(const SourceNode& key, const SourceNode& value) {
    if (key.Text().find_first_of("#/\"\\\t") != std::string::npos) key.Fail("a key cannot hold # / \" or \\");
    const std::string name = StemOf(key.File()) + "#" + key.Text();
    std::vector<NamedNode> variants;
    // The size before insertion is the index, so a list under "hint" in shell/ending gives
    // "shell/ending#hint.0", then "shell/ending#hint.1".
    for (const SourceNode& item : value.Items()) {
        variants.emplace_back(value.IsList() ? fmt::format("{}.{}", name, variants.size()) : name, item);
    }
    if (variants.empty()) key.Fail("expected at least one sound");
    return variants;
}

NamedNode FindVariant(const SourceNode& reference) {
    const std::string text = reference.Text();
    const size_t hash = text.find('#');
    if (hash == std::string::npos) reference.Fail("expected FILE#key");
    for (const Source& source : SoundFile::Find(reference.File(), text.substr(0, hash))) {
        for (const auto& [key, value] : SourceNode::Parse(source).Entries()) {
            for (const NamedNode& variant : VariantsOf(key, value)) {
                // Both sides are full names: "ending#hint.1" is compared as the stem of the file
                // found plus "#hint.1".
                if (variant.first == StemOf(source) + text.substr(hash)) return variant;
            }
        }
    }
    reference.Fail(fmt::format("there is no sound {} (a variant is named like key.0)", text));
}

std::vector<Clip> ReadClips(const NamedNode& variant, int depth) {
    const auto& [name, node] = variant;
    if (node["clip"]) {
        node.AllowKeys({"clip"});
        // Depth counts the references followed so far: a chain of eight passes, and a ninth fails.
        if (depth == MAX_REFERENCE_DEPTH) node.Fail("this clip refers to itself");
        // The clips keep the name of the sound that owns them, not of the variant that borrows
        // them.
        return ReadClips(FindVariant(node["clip"]), depth + 1);
    }
    // Either language makes it a spoken line; ReadLine then rejects it if the other is absent.
    if (!node["ko"] && !node["en"]) return {{name, node.Place(), SoundRecipe::ReadWordless(node)}};

    const auto half = [&](const std::string& clipName, SoundRecipe::Kind language) {
        return Clip{clipName, variant.second.Place(), SoundRecipe::ReadLine(variant.second, language, clipName)};
    };
    // Korean must come first, as the data object takes the front clip for Korean and the back one
    // for English.
    return {half(name + ".ko", SoundRecipe::Kind::Korean), half(name + ".en", SoundRecipe::Kind::English)};
}

}  // namespace

SoundFile SoundFile::Read(const Source& source) {
    SoundFile file;
    for (const auto& [key, value] : SourceNode::Parse(source).Entries()) {
        Entry& entry = file.entries.emplace_back(Entry{key.Text()});
        for (const NamedNode& variant : VariantsOf(key, value)) {
            entry.variants.push_back({variant.first, ReadClips(variant, 0), bool(variant.second["clip"])});
        }
    }
    return file;
}

std::vector<Source> SoundFile::Find(const Source& from, const std::string& name) {
    std::vector<Source> found;
    // Clip files come first, so FindVariant searches them before the table.
    for (const char* suffix : {CLIPS_SUFFIX, TABLE_SUFFIX}) {
        if (const std::optional<Source> source = from.Find(name + suffix)) found.push_back(*source);
    }
    return found;
}
