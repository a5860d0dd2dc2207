/*
 * Draws lists of batches with OpenGL, to the window or into a texture. Each list is first joined
 * into one vertex buffer, then each batch sets its program, textures, blending and stencil and
 * draws its own range of that buffer. The buffer, samplers and white texture are made once and
 * shared by all drawing, and the GL state that one call leaves behind is what the next one starts
 * from. The context must therefore stay current from construction until destruction has finished.
 */
#include "engine/graphics/gl/Device.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/graphics/Texture.h"

namespace {

constexpr Color32 WHITE{255, 255, 255, 255};

/// A way of drawing for which drivers compile code of its own.
struct Variant {
    bool isBlended, isTinted, isMinified;
    int levels;
};

/// The last two, unblended with three levels, draw the solid inside of a large sprite.
constexpr Variant USUAL_VARIANTS[] = {
    {false, false, false, 1}, {true, false, false, 3}, {true, true, false, 3},   {true, true, true, 3},
    {true, true, false, 1},   {true, false, false, 1}, {false, false, false, 3}, {false, true, false, 3},
};

// A value that matches no case comes out as GL_ONE.
GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Factors One and Zero would only copy the source, so blending is turned off for them, which gives
// the same pixels without combining them with the target.
void SetBlending(const DrawState& state) {
    Switch(GL_BLEND, state.source != BlendFactor::One || state.destination != BlendFactor::Zero);
    glBlendFunc(ToGl(state.source), ToGl(state.destination));
}

// Writing puts the batch's bits into the stencil and leaves colour alone. Otherwise the stored
// bits are compared with 0: Inside passes where at least one of the batch's bits is set, the
// remaining use where none is. With bits 2 and a stored 3, 3 & 2 is 2, so Inside draws there.
void SetStencil(const DrawState& state) {
    const bool marks = state.stencil == StencilUse::Write;
    // Comes before the early return, so that a batch without stencil use gets colour writes back
    // after one that marks.
    glColorMask(!marks, !marks, !marks, !marks);
    Switch(GL_STENCIL_TEST, state.stencil != StencilUse::None);
    if (state.stencil == StencilUse::None) return;
    glStencilMask(marks ? state.stencilBits : 0);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
    const GLenum test = marks ? GL_ALWAYS : state.stencil == StencilUse::Inside ? GL_NOTEQUAL : GL_EQUAL;
    glStencilFunc(test, marks ? state.stencilBits : 0, state.stencilBits);
}

// The scissor box limits the clear only while the scissor test is on, which is up to the caller;
// otherwise the whole framebuffer is filled. Alpha is always 1, whatever the colour holds.
void Fill(const PixelRect& block, Color32 color) {
    if (block.IsEmpty()) return;
    glScissor(block.x, block.y, block.width, block.height);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A bound sampler overrides the filter and wrapping stored in the texture itself. Magnification
// keeps the OpenGL default, which is linear.
GLuint MakeSampler(GLint minifyingFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

// Needs the vertex buffer bound, since the attribute remembers the buffer bound at this moment.
// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(PixelVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Device::Device() {
    // Chooses the channel order for textures, so it has to come before the white one is made
    // below.
    GpuTexture::BeginContext();
    glDisable(GL_DITHER);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Locations 0, 1 and 2 match the layout in the vertex shader.
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(PixelVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(PixelVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PixelVertex, color));
    _fullSampler = MakeSampler(GL_LINEAR);
    _minifyingSampler = MakeSampler(GL_LINEAR_MIPMAP_NEAREST);

    // White has the same bytes in either channel order, so it is written without being encoded.
    const Bitmap white(3, 3, WHITE);
    _white.emplace(white.Width(), white.Height(), 1).Write(0, white.Area(), white.Pixels().data());
}

Device::~Device() {
    glDeleteSamplers(1, &_fullSampler);
    glDeleteSamplers(1, &_minifyingSampler);
    glDeleteBuffers(1, &_vertexBuffer);
    // Deletes every live texture name and ends their validity, so the white texture, destroyed
    // after this body as a member, finds nothing left to release. The shader programs are also
    // deleted after this body and still need the context.
    GpuTexture::EndContext();
}

void Device::Draw(const DrawList& list, glm::ivec2 windowSize, const PixelRect& viewport, Color32 background) {
    const bool usesStencil = list.UsesStencil();
    // The stencil target is kept from frame to frame while lists need it and the window keeps its
    // size; otherwise it is dropped, and remade on the next line if needed.
    if (_stencilTarget && (!usesStencil || _stencilTarget->Size() != windowSize)) _stencilTarget.reset();
    if (usesStencil && !_stencilTarget) _stencilTarget.emplace(windowSize);

    if (_stencilTarget) _stencilTarget->Begin();
    Clear(list, windowSize, viewport, background);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Upload(list.Batches());
    // Counts through the joined buffer: batches of 6 and 12 vertices start at 0 and 6.
    int firstVertex = 0;
    for (const Batch& batch : list.Batches()) {
        DrawBatch(batch, batch.state.texture ? batch.state.texture->OnGpu() : *_white, firstVertex,
                  list.ViewportSize());
        firstVertex += static_cast<int>(batch.vertices.size());
    }
    SetStencil({});
    if (_stencilTarget) _stencilTarget->End();
}

void Device::WarmUp() {
    // Sets the flag before drawing, so a second call returns at once.
    if (std::exchange(_isWarm, true)) return;
    glViewport(0, 0, 2, 2);
    for (const Variant& variant : USUAL_VARIANTS) {
        const GpuTexture texture(12, 12, variant.levels);
        const BlendFactor destination = variant.isBlended ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero;
        const Batch batch{.state = {.destination = destination},
                          .vertices = {{{0, 0}}, {{1, 0}}, {{0, 1}}},
                          .isTinted = variant.isTinted,
                          .isMinified = variant.isMinified};
        Upload({&batch, 1});
        DrawBatch(batch, texture, 0, {1, 1});
    }
}

Bitmap Device::Read(glm::ivec2 windowSize) {
    Bitmap picture(windowSize.x, windowSize.y);
    // Four bytes a pixel always meet the default row alignment of four, so the rows arrive without
    // gaps.
    glReadPixels(0, 0, windowSize.x, windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // Makes the picture opaque whatever alpha the window holds.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void Device::Clear(TextureTarget& target, Color32 color) {
    target.Begin();
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    target.End();
}

void Device::DrawInto(TextureTarget& target, const DrawList& list, const GpuTexture* picture) {
    target.Begin();
    Upload(list.Batches());
    int firstVertex = 0;
    for (const Batch& batch : list.Batches()) {
        // A given picture replaces the texture of every batch; without one, a batch that has no
        // texture of its own draws with white, which leaves just its tint.
        const GpuTexture& texture = picture ? *picture : batch.state.texture ? batch.state.texture->OnGpu() : *_white;
        DrawBatch(batch, texture, firstVertex, list.ViewportSize());
        firstVertex += static_cast<int>(batch.vertices.size());
    }
    SetStencil({});
    target.End();
}

// Leaves its unit active, so the caller has to return to unit 0 before binding the main picture.
void Device::BindExtra(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->OnGpu().Name() : _white->Name());
    glBindSampler(unit, _fullSampler);
}

Bitmap Device::Read(TextureTarget& target) {
    const GpuTexture& texture = target.Texture();
    Bitmap picture(texture.Width(), texture.Height());
    target.Begin();
    // Asking for GL_RGBA gives red first even when the target's texture is stored blue first.
    // Alpha is kept, unlike in a read of the window.
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    target.End();
    return picture;
}

void Device::Finish() {
    glFinish();
}

// In a window of 800 by 600 with a viewport of 600 by 600 at x 100, the whole window turns black
// first, then the scissor test holds the background to the viewport. A covered list skips the
// background but still gets its bars.
void Device::Clear(const DrawList& list, glm::ivec2 windowSize, const PixelRect& viewport, Color32 background) {
    const bool hasBars = viewport != PixelRect{0, 0, windowSize.x, windowSize.y};
    // One clear of the whole window is cheaper than one for each bar.
    if (hasBars) Fill({0, 0, windowSize.x, windowSize.y}, {});
    if (list.IsCovered()) return;
    Switch(GL_SCISSOR_TEST, hasBars);
    Fill(viewport, background);
    // Left on, the test would also cut off later drawing and clears outside the viewport.
    glDisable(GL_SCISSOR_TEST);
}

// Replaces the buffer's whole contents, so a list must be drawn before the next is uploaded.
// Clearing the vector keeps its memory for the next list.
void Device::Upload(std::span<const Batch> batches) {
    _vertices.clear();
    for (const Batch& batch : batches) _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(PixelVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
}

void Device::DrawBatch(const Batch& batch, const GpuTexture& texture, int firstVertex, glm::vec2 viewportSize) {
    _shaders.Use(batch, viewportSize);
    if (batch.state.program == DrawProgram::Reveal) {
        BindExtra(Shaders::SOURCE_UNIT, batch.state.revealed);
        BindExtra(Shaders::MASK_UNIT, batch.state.mask);
        glActiveTexture(GL_TEXTURE0);
    }
    // Making or writing a GpuTexture also binds it, so no earlier binding is relied on here.
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glBindSampler(0, batch.isMinified ? _minifyingSampler : _fullSampler);
    SetBlending(batch.state);
    SetStencil(batch.state);
    glDrawArrays(GL_TRIANGLES, firstVertex, static_cast<GLsizei>(batch.vertices.size()));
}
