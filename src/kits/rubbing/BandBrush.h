#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

/// The round brush of the rubbing surfaces that draw with no picture: a band of a radius along each piece of the
/// finger's path, and a disc at its ends. Points are in the cover's pixels; `erase` gets every pixel of the shape,
/// also those just past the cover's right and top edges, which it ignores.
namespace BandBrush {

using Eraser = std::function<void(int x, int y)>;

/// From `from` to `to`: `from` and evenly between, one `gap` or more apart, then `to`.
std::vector<Vec2> PathPoints(Vec2 from, Vec2 to, float gap);
/// The band of half width `radius` from `s` to `e`, clipped to the cover.
void Band(Vec2 s, Vec2 e, int radius, glm::ivec2 coverSize, const Eraser& erase);
void Disc(Vec2 centre, int radius, const Eraser& erase);
/// Bands between the path's points, then a disc at each end.
void Stroke(Vec2 from, Vec2 to, float gap, int radius, glm::ivec2 coverSize, const Eraser& erase);

}  // namespace BandBrush
