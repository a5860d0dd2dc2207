/*
 * Holds the geometry, blending and colour steps of a stroke, with no state beyond what the caller
 * passes or keeps. A point goes from the screen to the world, from local space to a texture
 * coordinate, and by `PixelOf` to a canvas pixel. From two such pixels a segment becomes either a
 * row of stamp quads or one capsule, returned as vertices for the caller to draw.
 */
#include "kits/paint/PaintStroke.h"

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"

namespace Tovan::PaintStroke {

namespace {

using enum BlendFactor;

/// The capsule's discs go round in steps of this many radians, from one step before 0 to a full turn.
constexpr float CAPSULE_ANGLE_STEP = 0.2f;
constexpr float FULL_TURN = 6.28318f;
/// The pen's colour is read from the middle of its picture.
constexpr Vec2 PEN_MIDDLE{0.5f, 0.5f};
constexpr float LEAST_STAMP_STEP = 1;

Color Blend(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

}  // namespace

// Erasing adds nothing of the pen and keeps 1 − alpha of the canvas: a pen alpha of 0.25 leaves
// 0.75 of what was there, and an alpha of 1 leaves none.
PenBlend PenBlendFor(CanvasKind kind, bool isErase) {
    if (isErase) return {Zero, OneMinusSrcAlpha, kind == CanvasKind::Line ? std::optional(0.f) : std::nullopt};
    switch (kind) {
        case CanvasKind::Reveal:
            return {SrcAlpha, One, std::nullopt};
        case CanvasKind::Line:
            return {SrcAlpha, OneMinusSrcAlpha, 1.f};
        case CanvasKind::Plain:
            break;
    }
    return {SrcAlpha, SrcAlpha, std::nullopt};
}

void ApplyPenBlend(Material& pen, CanvasKind kind, bool isErase) {
    const PenBlend blend = PenBlendFor(kind, isErase);
    pen.SetFloat("_Cutoff", 0);
    pen.SetBlend(blend.source, blend.destination);
    // Other kinds have no value here, so the material keeps the factor it had.
    if (blend.factorA) pen.SetFloat("_FactorA", *blend.factorA);
}

Color StartColor(CanvasKind kind, bool isErase, Color canvasColor) {
    if (isErase) return canvasColor.WithAlpha(1);
    return kind == CanvasKind::Line ? Color::CLEAR : canvasColor.WithAlpha(0);
}

Vec2 ScreenToWorld(Vec2 screenPoint, const Ref<Camera>& camera) {
    return (camera ? camera->View() : Camera::MainView()).ScreenToWorld(screenPoint);
}

// Flips the vertical axis: on a 200 × 100 canvas the coordinate (0.25, 0.75) is the pixel (50,
// 25).
Vec2 PixelOf(Vec2 uv, glm::ivec2 canvasSize) {
    return {uv.x * canvasSize.x, canvasSize.y - uv.y * canvasSize.y};
}

// On a 200 × 100 canvas the local point (0.5, 0) is 50 pixels right of the centre, so u is (50 +
// 100) / 200 = 0.75 and v is 0.5.
Vec2 QuadUv(Vec2 local, glm::ivec2 canvasSize) {
    const Vec2 size(canvasSize);
    return (local * PIXELS_PER_UNIT + size / 2.f) / size;
}

// With the pivot at (0.5, 0.5) and a width of 200, a local x of −100 gives u = 0 and 100 gives u =
// 1. No factor of `PIXELS_PER_UNIT` applies here.
Vec2 RectUv(Vec2 local, Vec2 pivot, glm::ivec2 canvasSize) {
    const Vec2 size(canvasSize);
    return (local + pivot * size) / size;
}

bool AcceptsTouchDown(const Rect& accepted, Vec2 uv) {
    return uv.x >= accepted.min.x && uv.x <= accepted.max.x && uv.y >= accepted.min.y && uv.y <= accepted.max.y;
}

Rect CanvasRect(glm::ivec2 canvasSize) {
    return {{0, 0}, Vec2(canvasSize)};
}

bool Overlaps(const Rect& piece, const Rect& canvas) {
    return piece.min.x < canvas.max.x && canvas.min.x < piece.max.x && piece.min.y < canvas.max.y &&
           canvas.min.y < piece.max.y;
}

Rect StampRect(Vec2 centre, Vec2 size) {
    return Rect::FromCenter(centre, size);
}

std::array<Vertex, 6> StampQuad(Vec2 centre, Vec2 size, Color color) {
    const Rect box = StampRect(centre, size);
    // Rows grow downwards, so the top of the box is the top of the picture.
    const Vertex topLeft{box.min, {0, 1}, color}, topRight{{box.max.x, box.min.y}, {1, 1}, color};
    const Vertex bottomRight{box.max, {1, 0}, color}, bottomLeft{{box.min.x, box.max.y}, {0, 0}, color};
    return {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft};
}

void ShowWhole(RenderTexture& canvas, const Texture& picture, glm::ivec2 canvasSize) {
    const Vec2 size(canvasSize);
    canvas.Draw({.texture = &picture, .source = BlendFactor::One, .destination = BlendFactor::Zero},
                StampQuad(size / 2.f, size, Color::WHITE));
}

// A 40 × 20 stamp with a damp of 0.1 steps 2 pixels; with 0.02 the product is 0.4 and the step is
// raised to 1.
float StampStep(Vec2 stampSize, float damp) {
    return std::max(std::min(stampSize.x, stampSize.y) * damp, LEAST_STAMP_STEP);
}

std::vector<Vec2> StampCentres(Vec2 previous, Vec2 current, float step) {
    const float distance = glm::distance(previous, current);
    std::vector<Vec2> centres;
    // Written as a negation so that a NaN distance also returns here; this also keeps the division
    // below from dividing by 0.
    if (!(distance > 0)) return centres;
    // A step of 0 would keep the loop below from ending; the negation catches NaN as well.
    if (!(step >= LEAST_STAMP_STEP)) step = LEAST_STAMP_STEP;
    const Vec2 direction = (current - previous) / distance;
    // Points 10 apart with a step of 4 give centres at 0, 4 and 8; the next segment starts at 10,
    // so the spacing begins anew there.
    for (float s = 0; s < distance; s += step) centres.push_back(previous + direction * s);
    return centres;
}

std::vector<Vertex> StampsOf(Vec2 previous, Vec2 current, Vec2 stampSize, float damp, glm::ivec2 canvasSize,
                             bool drawOutside) {
    const Rect canvas = CanvasRect(canvasSize);
    std::vector<Vertex> stamps;
    for (const Vec2 centre : StampCentres(previous, current, StampStep(stampSize, damp))) {
        // Tested stamp by stamp, so a segment that crosses the canvas keeps its stamps inside and
        // at the edge.
        if (!drawOutside && !Overlaps(StampRect(centre, stampSize), canvas)) continue;
        const auto quad = StampQuad(centre, stampSize, Color::WHITE);
        stamps.insert(stamps.end(), quad.begin(), quad.end());
    }
    return stamps;
}

float CapsuleRadius(float brushScale, const Texture* pen) {
    return pen ? brushScale * static_cast<float>(pen->Width()) * 0.5f : brushScale;
}

// Looks at the segment's end alone, not at where it came from.
bool CapsuleReachesCanvas(Vec2 current, float radius, glm::ivec2 canvasSize) {
    return Overlaps(Rect::FromCorner(current - radius, Vec2(2 * radius)), CanvasRect(canvasSize));
}

// The strip runs through 33 steps, at angles from −0.2 to 6.2, with six vertices each: three
// around `previous`, then three around `current`. The step before 0 and the one past the full turn
// overlap, so the discs close without a gap.
std::optional<Capsule> CapsuleOf(Vec2 previous, Vec2 current, float radius, Color color) {
    if (previous == current) return std::nullopt;
    const auto at = [&](Vec2 point) { return Vertex{point, PEN_MIDDLE, color}; };
    const auto offset = [radius](float angle) { return radius * Vec2(std::sin(angle), std::cos(angle)); };
    Capsule capsule;
    for (int i = 0;; ++i) {
        // Counted in whole steps, so that the turn ends where it should however the sums round.
        const float angle = (i - 1) * CAPSULE_ANGLE_STEP;
        if (!(angle < FULL_TURN)) break;
        const Vec2 a = offset(angle), b = offset(angle + CAPSULE_ANGLE_STEP);
        capsule.strip.insert(capsule.strip.end(), {at(previous), at(previous + a), at(previous + b), at(current),
                                                   at(current + a), at(current + b)});
    }
    // The points differ here, so there is a length to divide by. The normal is the direction
    // turned by a right angle and scaled to the radius, which makes the quad as wide as the discs.
    const Vec2 direction = glm::normalize(current - previous);
    const Vec2 normal = radius * Vec2(-direction.y, direction.x);
    capsule.quad = {at(previous + normal), at(previous - normal), at(current - normal), at(current + normal)};
    return capsule;
}

// Each strip vertex from the third on closes a triangle with the two before it, so 198 strip
// vertices give 196 triangles; the quad adds two more.
std::vector<Vertex> Capsule::Triangles() const {
    std::vector<Vertex> triangles;
    triangles.reserve(strip.size() * 3 + 6);
    for (size_t i = 2; i < strip.size(); ++i) triangles.insert(triangles.end(), {strip[i - 2], strip[i - 1], strip[i]});
    triangles.insert(triangles.end(), {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]});
    return triangles;
}

Color ColorCycle::Advance(Color pen, std::span<const Color> colors, float seconds, float rate) {
    if (colors.empty()) return pen;
    // The list can be shorter than the index, as with a single colour and the starting index of 1;
    // it then begins at the first.
    if (index < 0 || index >= std::ssize(colors)) index = 0;
    const float share = seconds * rate;
    // Blends from the colour reached so far, not from a fixed start, so the steps shrink as it
    // nears the target: a share of 0.1 covers a tenth of what is left each time.
    pen = Blend(pen, colors[index], share);
    time += share;
    if (time > 1) {
        // The part beyond 1 is dropped, and the pen goes on from its present colour towards the
        // next.
        time = 0;
        index = (index + 1) % static_cast<int>(colors.size());
    }
    return pen;
}

}  // namespace Tovan::PaintStroke
