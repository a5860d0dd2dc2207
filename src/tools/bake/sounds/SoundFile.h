#pragma once

#include <string>
#include <vector>

#include "tools/bake/sounds/SoundRecipe.h"

struct Clip {
    /// From the content root: "shell/ending#hint.ko".
    std::string name;
    /// The file and line that describe it.
    std::string place;
    SoundRecipe recipe;
};

/// One sound that a key may play.
struct SoundVariant {
    /// "X#key", or "X#key.N" in a list.
    std::string name;
    /// One clip, or the Korean and the English half of a line.
    std::vector<Clip> clips;
    /// Whether the clips belong to another sound, which this one only names.
    bool isBorrowed = false;
};

/// What an "X.sounds.yaml" or "X.clips.yaml" holds.
struct SoundFile {
    static constexpr const char* TABLE_SUFFIX = ".sounds.yaml";
    static constexpr const char* CLIPS_SUFFIX = ".clips.yaml";

    struct Entry {
        std::string key;
        std::vector<SoundVariant> variants;
    };

    /// In file order.
    std::vector<Entry> entries;

    /// Throws if the source is bad.
    static SoundFile Read(const Source& source);
    /// The table and the clip file called `name` from `from`, as far as they exist.
    static std::vector<Source> Find(const Source& from, const std::string& name);
};
