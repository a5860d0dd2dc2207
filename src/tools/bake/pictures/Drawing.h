#pragma once

#include <string>
#include <vector>

#include "tools/bake/Source.h"
#include "tools/bake/pictures/Bitmap.h"
#include "tools/bake/pictures/SpriteOptions.h"

/// An SVG source with everything that it borrows, ready to be drawn a group at a time.
class Drawing {
public:
    enum class Variants { Shown, Hidden };

    /// `variants` says what becomes of top-level groups with `display="none"`. Throws if the source is bad.
    explicit Drawing(const Source& source, Variants variants = Variants::Shown);

    /// The top-level groups, back to front.
    const std::vector<SpriteOptions>& Sprites() const { return _sprites; }
    const Area& ViewBox() const { return _viewBox; }
    /// The whole document. Two drawings with the same markup look the same.
    const std::string& Markup() const { return _markup; }

    /// Roughly what the group covers: clipping can make it less, and filters more.
    Area Estimate(const std::string& id) const;
    /// Draws `area` of the group, or of the whole drawing if `id` is empty, to fill a new bitmap.
    Bitmap Render(const std::string& id, const Area& area, int width, int height) const;

private:
    std::string _markup;
    Area _viewBox;
    std::vector<SpriteOptions> _sprites;
};
