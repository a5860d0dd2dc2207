#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentNode.h"
#include "engine/core/Service.h"

/// The baked content files, by their path below the content folder. Safe to use from the loader thread.
class Content : public Service<Content> {
public:
    /// A file in an earlier folder hides one of the same path in a later folder.
    explicit Content(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    static bool Exists(std::string_view path) { return Locate(path).has_value(); }
    /// Throws a `ContentError` when there is no such file.
    static std::string Read(std::string_view path);
    static ContentNode ReadYaml(std::string_view path);
    /// Where the file lies on the disk, for a library that streams it.
    static std::string FullPath(std::string_view path);
    /// The paths of all files whose names end so, sorted.
    static std::vector<std::string> List(std::string_view suffix);

    /// The full name of an asset that a content file mentions: "gate#door" beside "park/park.scene.yaml" is
    /// "park/gate#door" if anything there is called "gate", and else starts from the content folder.
    static std::string Resolve(std::string_view name, std::string_view mentionedIn);

private:
    static std::optional<std::string> Locate(std::string_view path);
    static bool HasAnyKindOf(const std::string& stem);

    std::vector<std::string> _folders;
};
