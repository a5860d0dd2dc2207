/*
 * Reads a source and resolves the names by which it refers to others.
 */
#include "tools/bake/Source.h"

#include "tools/bake/Files.h"

std::string Source::Read() const {
    return ReadBytes(File());
}

std::optional<Source> Source::Find(const std::string& name) const {
    for (const auto& folder : {std::filesystem::path(path).parent_path(), std::filesystem::path()}) {
        // From "cast/ottu", "../b.svg" becomes "cast/b.svg"; a name that climbs out keeps its
        // leading "../" and is skipped.
        Source candidate{root, (folder / name).lexically_normal().string()};
        const bool isInside = !candidate.path.starts_with("../") && !candidate.path.starts_with('/');
        if (isInside && std::filesystem::is_regular_file(candidate.File())) return candidate;
    }
    return std::nullopt;
}
