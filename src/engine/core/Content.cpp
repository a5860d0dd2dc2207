/*
 * Finds content files by relative path across a list of folders, where the first folder holding a
 * path wins. `Read` and `ReadYaml` go through `FullPath`, which turns a failed `Locate` into a
 * `ContentError`. `Resolve` turns a name mentioned in one file into a path from the content root.
 */
#include "engine/core/Content.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

std::optional<std::string> Content::Locate(std::string_view path) {
    // Normalising moves any ".." that climbs out to the front, so checking the first part is
    // enough: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const std::string& folder : Get()._folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

std::string Content::FullPath(std::string_view path) {
    const auto found = Locate(path);
    if (!found) throw ContentError(fmt::format("there is no content file '{}'", path));
    return *found;
}

std::string Content::Read(std::string_view path) {
    std::optional<std::string> bytes = ReadFile(FullPath(path));
    if (!bytes) throw ContentError(fmt::format("cannot read '{}'", path));
    return std::move(*bytes);
}

ContentNode Content::ReadYaml(std::string_view path) {
    return ContentNode::Parse(Read(path), std::string(path));
}

std::vector<std::string> Content::List(std::string_view suffix) {
    // The set sorts the paths and lists one found in several folders once.
    std::set<std::string> paths;
    for (const std::string& folder : Get()._folders) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            if (!entry.path().native().ends_with(suffix) || !entry.is_regular_file()) continue;
            paths.insert(entry.path().lexically_relative(folder).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

bool Content::HasAnyKindOf(const std::string& stem) {
    const fs::path path = stem;
    const std::string name = path.filename();
    for (const std::string& folder : Get()._folders) {
        std::error_code ignored;
        // With the error code, a folder that lacks this parent simply yields no entries instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(folder / path.parent_path(), ignored)) {
            const std::string other = entry.path().filename();
            // "walk" matches "walk", "walk.png" and "walk#2.png", but not "walking.png".
            if (other == name || other.starts_with(name + '.') || other.starts_with(name + '#')) return true;
        }
    }
    return false;
}

std::string Content::Resolve(std::string_view name, std::string_view mentionedIn) {
    const std::string_view stem = name.substr(0, name.find('#'));
    const std::string beside = (fs::path(mentionedIn).parent_path() / stem).lexically_normal().generic_string();
    // "hero#idle" mentioned in "units/knight.yaml" becomes "units/hero#idle" if something like
    // "units/hero.png" exists; otherwise the name stays as given. The part from "#" on is left out
    // of the search and put back after.
    return HasAnyKindOf(beside) ? beside + std::string(name.substr(stem.size())) : std::string(name);
}
