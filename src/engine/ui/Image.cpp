/*
 * Draws a sprite, or a plain quad without one, into the object's rectangle. ImageFill works in the
 * unit square, and Onto() carries its results to the local bounds for positions or to the sprite's
 * native rectangle for texture coordinates. Simple images ignore the fill amount, sliced and tiled
 * ones get a shorter box, and filled ones are cut into polygons.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Batcher.h"

namespace {

/// Maps the unit square, in which fills are worked out, onto a rectangle.
Affine Onto(const Rect& rect) {
    return Affine::From(rect.min, 0, rect.Size());
}

constexpr Rect UNIT_SQUARE{{0, 0}, {1, 1}};

}  // namespace

Vec2 Image::FillFront() const {
    return object->TransformPoint(Onto(LocalBounds()).Point(Fill().Front()));
}

float Image::FillAmountAt(Vec2 point) const {
    return Fill().AmountAt(Onto(LocalBounds()).Inverse().Point(object->InverseTransformPoint(point)));
}

void Image::Draw(Batcher& batcher) {
    if (type == ImageType::Filled) return DrawFilled(batcher);

    const Rect box = type == ImageType::Simple ? LocalBounds() : Onto(LocalBounds()).Bounds(Fill().Bar());
    if (box.IsEmpty()) return;
    if (!sprite) return batcher.AddQuad(nullptr, box, UNIT_SQUARE);
    // Indexed by `type`, so the order must follow ImageType; Filled has already returned.
    constexpr DrawMode MODES[] = {DrawMode::Simple, DrawMode::Sliced, DrawMode::Tiled};
    batcher.AddSprite(*sprite, box, MODES[int(type)]);
}

void Image::DrawFilled(Batcher& batcher) const {
    const Affine toBox = Onto(LocalBounds());
    const Affine toSprite = Onto(NativeRect());
    // The amount counts over the untrimmed image: if the trimmed part starts at 0.1, a fill of
    // 0.05 from the left shows nothing.
    const Rect painted = sprite ? toSprite.Inverse().Bounds(sprite->TrimmedBounds()) : UNIT_SQUARE;

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const ImageFill::Polygon& piece : Fill().Cut(painted)) {
        const auto first = uint16_t(vertices.size());
        for (Vec2 corner : piece) {
            vertices.push_back({toBox.Point(corner), sprite ? sprite->UvAt(toSprite.Point(corner)) : corner});
        }
        // A fan around the first corner, which suits convex pieces: four corners give 0 1 2 and 0
        // 2 3.
        for (uint16_t i = first + 2; i < vertices.size(); ++i)
            indices.insert(indices.end(), {first, uint16_t(i - 1), i});
    }
    if (!indices.empty()) batcher.AddTriangles(sprite ? sprite->GetTexture().get() : nullptr, vertices, indices);
}
