/*
 * Turns an SVG source into one self-contained markup string and draws single groups of it with
 * librsvg and Cairo. The constructor reads the options of each top-level group, then imports what
 * the drawing borrows, and prints the result last. Estimate and Render parse that string anew on
 * each call, inside an outer `<svg>` that decides which part is seen, so they change nothing in
 * the drawing.
 */
#include "tools/bake/pictures/Drawing.h"

#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/bake/BakeError.h"
#include "tools/bake/pictures/SvgFile.h"

namespace {

/// Elements that may stand outside the sprites, because they draw nothing themselves.
const std::set<std::string> UNDRAWN = {"defs",   "style",   "title", "desc",     "metadata",       "symbol",
                                       "filter", "pattern", "mask",  "clipPath", "linearGradient", "radialGradient"};

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Turns a GLib error into an exception. The message belongs to the error, so it is copied before
// the error is freed.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// Opens the markup inside an outer `<svg>` that looks at `area`. librsvg cuts translucent and filtered groups off at
/// the outermost viewBox, and percentages must go on referring to the drawing's own.
Handle Open(const std::string& markup, const Area& area) {
    // Without an aspect ratio to preserve, `area` fills the viewport exactly even when whole
    // pixels change its shape: 10.2 x 10 units at density 1.5 become 15 x 15 pixels.
    const std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                         R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
                                         R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                                         area.x, area.y, area.width, area.height, markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    ThrowIfSet(error);
    return handle;
}

/// Lays the root exactly over its own viewBox, so that nesting it moves and clips nothing.
void PrepareForNesting(pugi::xml_node root, const Area& viewBox) {
    // The old attributes go first because pugixml's append_attribute does not replace one of the
    // same name.
    for (const char* name : {"x", "y", "width", "height", "overflow"}) root.remove_attribute(name);
    root.append_attribute("x") = viewBox.x;
    root.append_attribute("y") = viewBox.y;
    root.append_attribute("width") = viewBox.width;
    root.append_attribute("height") = viewBox.height;
    root.append_attribute("overflow") = "visible";
}

}  // namespace

Drawing::Drawing(const Source& source, Variants variants) {
    SvgFile file(source);
    const pugi::xml_node root = file.Root();
    // Follows the loop below, so that the handler can put the line of the current element before a
    // message that has none.
    std::string place = file.Place(root);
    try {
        _viewBox = Area::Parse(root.attribute("viewBox").value());
        SpriteOptions defaults;
        defaults.Read(root, _viewBox);
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element || UNDRAWN.contains(child.name())) continue;
            place = file.Place(child);
            if (std::string_view(child.name()) != "g" || !child.attribute("id")) {
                throw std::runtime_error(fmt::format("this <{}> is in no sprite: expected <g id>", child.name()));
            }
            // Each sprite starts as a copy of the root's options, and its own attributes then
            // overwrite them.
            SpriteOptions& sprite = _sprites.emplace_back(defaults);
            sprite.id = child.attribute("id").value();
            sprite.place = place;
            sprite.Read(child, _viewBox);
            // A group with `display="none"` would render as nothing, so the attribute must go
            // before the markup is printed.
            if (variants == Variants::Shown) child.remove_attribute("display");
        }
    } catch (const std::runtime_error& error) {
        throw BakeError(place, error.what());
    }
    // The import keeps the drawing's own ids as they are, so the sprite ids read above still find
    // their groups in the markup.
    file.ImportReferences();
    PrepareForNesting(root, _viewBox);
    std::ostringstream markup;
    root.print(markup, "", pugi::format_raw);
    _markup = std::move(markup).str();
}

Area Drawing::Estimate(const std::string& id) const {
    // A viewport as large as the viewBox makes one pixel equal one unit. The ink is then measured
    // from the viewBox's corner, which is added back below.
    const RsvgRectangle viewport{0, 0, _viewBox.width, _viewBox.height};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(_markup, _viewBox).get(), ("#" + id).c_str(), &viewport, &ink, &logical,
                                       &error);
    ThrowIfSet(error);
    return {_viewBox.x + ink.x, _viewBox.y + ink.y, ink.width, ink.height};
}

Bitmap Drawing::Render(const std::string& id, const Area& area, int width, int height) const {
    const Handle handle = Open(_markup, area);
    Bitmap bitmap(width, height);
    // Cairo draws straight into the bitmap's own memory, which starts out clear. The surface must
    // be gone before the bitmap is handed on.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), cairo, id.empty() ? nullptr : ("#" + id).c_str(), &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Thrown only after Cairo's objects are released, so that a failed render does not leak them.
    ThrowIfSet(error);
    return bitmap;
}
