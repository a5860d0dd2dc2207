#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The game's own files in the user's data folder. A name may come from outside: one that is not usable behaves like
/// a file that does not exist and cannot be written.
class DataFolder {
public:
    /// A plain file name: not empty or overlong, without separators, control characters or a leading dot, and not one
    /// of the engine's own files.
    static bool IsUsableName(std::string_view name);

    /// The file's full path, or an empty one if the name is not usable.
    static std::string PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    /// Atomic: the file holds its old bytes or the new. False, with a warning, if it holds the old.
    static bool Write(std::string_view name, std::string_view bytes);
    static void Delete(std::string_view name);
};
