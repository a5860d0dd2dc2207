/*
 * Draws triangles, strips, quads, lines and other render textures into a texture that can be read
 * back. The shapes are broken down step by step, lines into quads and quads and strips into
 * triangles, until one `Draw` converts them to the card's coordinates and premultiplied colours.
 * The variants that take a material add its state and tint first. The target itself is made by
 * `Ready` on first use, so without a device drawing does nothing.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/TextureTarget.h"

namespace {

// Multiplied before it is rounded to bytes: (1, 0.5, 0) at an alpha of 0.5 becomes (0.5, 0.25, 0)
// with the same alpha.
Color32 Premultiplied(Color color) {
    return ToColor32({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

// Works on colours that are not yet premultiplied, as `Draw` does that afterwards; doing it here
// too would apply alpha twice.
std::vector<Vertex> Tinted(std::span<const Vertex> vertices, Color tint) {
    std::vector<Vertex> tinted(vertices.begin(), vertices.end());
    for (Vertex& vertex : tinted) vertex.color = vertex.color * tint;
    return tinted;
}

// A picture that is passed in goes before the material's own.
DrawState StateOf(const Material& material, const Texture* picture) {
    DrawState state = material.State();
    state.texture = picture ? picture : material.Picture();
    return state;
}

}  // namespace

// A side of 0 or less becomes 1, so that a target can always be given a size.
RenderTexture::RenderTexture(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Clear(Color color) {
    // Remembered even without a device, since `Ready` fills each new target with it.
    _cleared = Premultiplied(color);
    if (TextureTarget* target = Ready()) Graphics::GetDevice()->Clear(*target, _cleared);
}

void RenderTexture::Draw(const DrawState& state, std::span<const Vertex> triangles) {
    TextureTarget* target = Ready();
    if (!target || triangles.size() < 3) return;
    std::vector<PixelVertex> pixels;
    pixels.reserve(triangles.size());
    for (const Vertex& vertex : triangles) {
        // The card counts rows from the bottom.
        pixels.push_back({{vertex.position.x, _height - vertex.position.y}, vertex.uv, Premultiplied(vertex.color)});
    }
    DrawList list;
    list.Begin({_width, _height});
    list.Add(state, pixels, false);
    Graphics::GetDevice()->DrawInto(*target, list);
}

void RenderTexture::DrawStrip(const DrawState& state, std::span<const Vertex> strip) {
    std::vector<Vertex> triangles;
    // Each vertex from the third on forms a triangle with the two before it, so 5 vertices give 3
    // triangles. Fewer than 3 give none, and `Draw` returns early.
    for (size_t i = 2; i < strip.size(); ++i) triangles.insert(triangles.end(), {strip[i - 2], strip[i - 1], strip[i]});
    Draw(state, triangles);
}

// The corners of a quad must follow one another around its edge, as the two triangles share the
// diagonal from the first to the third. One to three vertices left over at the end are ignored.
void RenderTexture::DrawQuads(const DrawState& state, std::span<const Vertex> quads) {
    std::vector<Vertex> triangles;
    for (size_t i = 0; i + 3 < quads.size(); i += 4) {
        triangles.insert(triangles.end(), {quads[i], quads[i + 1], quads[i + 2], quads[i + 2], quads[i + 3], quads[i]});
    }
    Draw(state, triangles);
}

void RenderTexture::DrawLines(const DrawState& state, std::span<const Vertex> lines, float width) {
    std::vector<Vertex> quads;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const Vertex &from = lines[i], &to = lines[i + 1];
        const Vec2 along = to.position - from.position;
        const float length = glm::length(along);
        // A line without length has no direction, and the division below would be by zero.
        if (length == 0) continue;
        // At right angles to the line and half its width long. From (0, 0) to (10, 0) at a width
        // of 4 it is (0, 2), so the corners are (0, 2), (0, -2), (10, -2) and (10, 2), in the
        // order that `DrawQuads` needs.
        const Vec2 across = Vec2(-along.y, along.x) / length * (width / 2);
        Vertex a = from, b = from, c = to, d = to;
        a.position += across, b.position -= across, c.position -= across, d.position += across;
        quads.insert(quads.end(), {a, b, c, d});
    }
    DrawQuads(state, quads);
}

void RenderTexture::Draw(const RenderTexture& other, DrawState state, Color tint) {
    TextureTarget* target = Ready();
    const TextureTarget* source = other.Ready();
    // A texture cannot be read while it is being drawn into, so drawing one onto itself is
    // skipped.
    if (!target || !source || source == target) return;
    const Color32 color = Premultiplied(tint);
    const auto w = static_cast<float>(_width), h = static_cast<float>(_height);
    // Covers the whole target, so a source of another size is stretched. Nothing is flipped here,
    // as both textures count their rows from the bottom.
    const std::array<PixelVertex, 6> quad{{{{0, 0}, {0, 0}, color},
                                           {{w, 0}, {1, 0}, color},
                                           {{w, h}, {1, 1}, color},
                                           {{w, h}, {1, 1}, color},
                                           {{0, h}, {0, 1}, color},
                                           {{0, 0}, {0, 0}, color}}};
    // The picture comes from the source handed to `DrawInto`, not from the state.
    state.texture = nullptr;
    DrawList list;
    list.Begin({_width, _height});
    list.Add(state, quad, false);
    Graphics::GetDevice()->DrawInto(*target, list, &source->Texture());
}

void RenderTexture::DrawWith(const Material& material, std::span<const Vertex> triangles, const Texture* picture) {
    Draw(StateOf(material, picture), Tinted(triangles, material.Tint()));
}

void RenderTexture::DrawStripWith(const Material& material, std::span<const Vertex> strip) {
    DrawStrip(StateOf(material, nullptr), Tinted(strip, material.Tint()));
}

void RenderTexture::DrawQuadsWith(const Material& material, std::span<const Vertex> quads) {
    DrawQuads(StateOf(material, nullptr), Tinted(quads, material.Tint()));
}

// Only the material's state and tint count; its picture gives way to the other texture.
void RenderTexture::DrawWith(const RenderTexture& other, const Material& material) {
    Draw(other, material.State(), material.Tint());
}

// The target holds premultiplied colours, which are divided by their alpha again for the caller.
// Without a device the bitmap is empty.
Bitmap RenderTexture::Read() const {
    TextureTarget* target = Ready();
    if (!target) return {};
    Bitmap picture = Graphics::GetDevice()->Read(*target);
    picture.Unpremultiply();
    return picture;
}

const TextureTarget* RenderTexture::Target() const {
    return Ready();
}

// Null without a device, which callers must check. A target that is no longer valid is replaced by
// one in the last clear colour, and what was drawn on it is gone. The pointer stays owned here and
// a later call may replace its target, so it should not be kept.
TextureTarget* RenderTexture::Ready() const {
    if (!Graphics::GetDevice()) return nullptr;
    if (!_target || !_target->IsValid()) {
        _target = std::make_unique<TextureTarget>(_width, _height);
        Graphics::GetDevice()->Clear(*_target, _cleared);
    }
    return _target.get();
}
