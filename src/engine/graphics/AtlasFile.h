#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/graphics/Page.h"
#include "engine/graphics/Sprite.h"

/// The two halves of "X#group".
struct SpriteName {
    /// Throws `ContentError` when there is no `#`.
    explicit SpriteName(const std::string& name);
    [[noreturn]] void FailUnknown() const;

    std::string atlas;
    std::string group;
};

/// What a baked `X.atlas.yaml` says, turned to y up. No picture is decoded.
struct AtlasFile {
    struct Entry {
        std::string name;
        size_t page;
        PixelRect pixels;
        /// Around the pivot.
        Rect bounds, trimmed;
        Vec2 pivotInDrawing;
        SpriteBorder border;
    };

    /// Throws `ContentError`.
    static AtlasFile Read(const std::string& name);
    /// Where the pixels of the sprite "X#group" lie.
    static PageSource SourceOf(const std::string& spriteName);

    std::vector<PageSource> pages;
    std::vector<Entry> sprites;
};
