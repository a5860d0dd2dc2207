#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A file below the content folder.
struct Source {
    std::filesystem::path root;
    /// Relative to `root`: "cast/ottu/ottu.rig.yaml".
    std::string path;

    std::filesystem::path File() const { return root / path; }
    std::string Read() const;
    /// The path without `suffix`, which it must end in.
    std::string Without(std::string_view suffix) const { return path.substr(0, path.size() - suffix.size()); }
    /// The file that this one means by `name`: beside it, or else from the root.
    std::optional<Source> Find(const std::string& name) const;
};
