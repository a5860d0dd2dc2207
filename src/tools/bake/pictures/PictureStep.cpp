/*
 * Plans the bake of a drawing and renders its preview. PlanPicture reads the source at once but
 * leaves layout and rendering to the job's function, which holds its own copies of the stem and
 * the drawing. PreviewPicture draws straight away.
 */
#include "tools/bake/pictures/PictureStep.h"

#include <cmath>

#include "tools/bake/pictures/AtlasBuilder.h"

namespace {

/// Raise it when the same drawing would now bake differently.
constexpr const char* VERSION = "picture 1\n";
constexpr uint32_t PREVIEW_SKY = 0xdff6ff;

// The colours are premultiplied, so the sky is simply added in proportion to what shows through.
// At alpha 0x80 a channel holds at most 128 and a sky of 0xff adds 127, which just fits the byte.
uint32_t OverSky(uint32_t pixel) {
    const uint32_t clearness = 0xff - (pixel >> 24);
    for (const int shift : {0, 8, 16}) pixel += ((PREVIEW_SKY >> shift & 0xff) * clearness / 0xff) << shift;
    return pixel;
}

}  // namespace

std::vector<Job> PlanPicture(const Source& source) {
    const Drawing drawing(source);
    if (drawing.Sprites().empty()) throw std::runtime_error("there is no <g id> to bake; name it X.defs.svg to lend");
    const std::string stem = source.Without(".svg");
    return {{stem + ".atlas.yaml", VERSION + drawing.Markup(), [=] { return AtlasBuilder(stem, drawing).Build(); }}};
}

std::string PreviewPicture(const Source& source) {
    const Drawing drawing(source, Drawing::Variants::Hidden);
    const Area& view = drawing.ViewBox();
    Bitmap bitmap = drawing.Render("", view, int(std::ceil(view.width)), int(std::ceil(view.height)));
    for (uint32_t& pixel : bitmap.pixels) pixel = OverSky(pixel);
    return bitmap.ToPng(false);
}
