#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Vertex.h"

class Camera;
class Material;
class RenderTexture;
class Texture;
template <class T>
class Ref;

/// What both generations of painters draw with. Canvas pixels are counted from the top left, rows growing downwards,
/// so a texture coordinate (u, v) lies at the pixel (u × width, height − v × height). In a painter's own local space
/// its canvas measures 0.01 unit to the pixel, centred on the object.
namespace Tovan::PaintStroke {

inline constexpr float PIXELS_PER_UNIT = 100;

/// The kinds of canvas, each blended in its own way: a picture revealed (or a cover rubbed away), coloured lines, a
/// plain canvas.
enum class CanvasKind { Reveal, Line, Plain };

struct PenBlend {
    BlendFactor source, destination;
    /// "_FactorA" of the line pens: 1 paints with the pen's colour, 0 erases with its alpha only.
    std::optional<float> factorA;
};

PenBlend PenBlendFor(CanvasKind kind, bool isErase);
/// Gives the pen its factors for the mode, and "_Cutoff" 0.
void ApplyPenBlend(Material& pen, CanvasKind kind, bool isErase);
/// What a canvas is cleared to when it starts again: a cover of the canvas colour to rub away, the canvas colour
/// with nothing on it when painting, and clear for lines.
Color StartColor(CanvasKind kind, bool isErase, Color canvasColor);

/// Through `camera`, or the main camera's view when it is empty.
Vec2 ScreenToWorld(Vec2 screenPoint, const Ref<Camera>& camera);
Vec2 PixelOf(Vec2 uv, glm::ivec2 canvasSize);
/// A point of a painter's quad (`PIXELS_PER_UNIT` pixels to the unit, centred) as a texture coordinate.
Vec2 QuadUv(Vec2 local, glm::ivec2 canvasSize);
/// A point of a UI rectangle of one unit per canvas pixel, around its pivot, as a texture coordinate.
Vec2 RectUv(Vec2 local, Vec2 pivot, glm::ivec2 canvasSize);
/// A touch-down stamp is taken only at a texture coordinate within `accepted` (edges included), which is the unit
/// square unless a painter narrows it. It is never widened to the canvas's pixels.
bool AcceptsTouchDown(const Rect& accepted, Vec2 uv);

Rect CanvasRect(glm::ivec2 canvasSize);
/// A strict overlap on both axes: touching edges do not count.
bool Overlaps(const Rect& piece, const Rect& canvas);
Rect StampRect(Vec2 centre, Vec2 size);
/// Two triangles of the pen's picture, upright, centred on `centre` in canvas pixels.
std::array<Vertex, 6> StampQuad(Vec2 centre, Vec2 size, Color color);
/// Replaces what the canvas holds with the whole of `picture`, upright, stretched over `canvasSize` pixels from the
/// top left: the painter's size for its canvas.
void ShowWhole(RenderTexture& canvas, const Texture& picture, glm::ivec2 canvasSize);
/// Stamp spacing along a segment: `damp` of the stamp's smaller side, at least a pixel.
float StampStep(Vec2 stampSize, float damp);
/// The centres from `previous` on, `step` apart, short of `current` (which the next segment starts from): none when
/// the points are equal, one at `previous` when they are closer than a step.
std::vector<Vec2> StampCentres(Vec2 previous, Vec2 current, float step);
/// The stamps of a segment, `damp` of a stamp apart, as triangles for one draw: those that overlap the canvas, or
/// with `drawOutside` all of them.
std::vector<Vertex> StampsOf(Vec2 previous, Vec2 current, Vec2 stampSize, float damp, glm::ivec2 canvasSize,
                             bool drawOutside);

/// Half the pen's width at its scale, or the scale itself for a pen with no picture.
float CapsuleRadius(float brushScale, const Texture* pen);
/// Whether the square of side 2 × `radius` around `current` overlaps the canvas.
bool CapsuleReachesCanvas(Vec2 current, float radius, glm::ivec2 canvasSize);

/// A segment drawn as one filled capsule: a strip of both end discs and a quad between them, every vertex of the
/// pen's colour at the middle of its picture.
struct Capsule {
    std::vector<Vertex> strip;
    std::array<Vertex, 4> quad;

    /// Both as one list of triangles, three vertices to each, for a single draw.
    std::vector<Vertex> Triangles() const;
};
/// Empty when the points are equal.
std::optional<Capsule> CapsuleOf(Vec2 previous, Vec2 current, float radius, Color color);

/// The colour of a colourful line, moving towards each colour of a list in turn.
struct ColorCycle {
    /// The colour being approached; the cycle starts towards the second.
    int index = 1;
    /// Progress towards it, 0 … 1.
    float time = 0;

    /// The pen's colour `seconds` × `rate` further on. An empty list leaves it; with one colour it only approaches
    /// that one.
    Color Advance(Color pen, std::span<const Color> colors, float seconds, float rate);
};

}  // namespace Tovan::PaintStroke
