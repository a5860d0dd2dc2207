/*
 * Creates, fills and counts textures, with one registry that knows the names belonging to the
 * current context. Destroying a texture makes no OpenGL call: it moves the name to a released
 * list, which DeleteReleased empties on the main thread. EndContext deletes whatever is left and
 * raises the context number, by which textures that outlive it know that their names mean nothing
 * any more. BeginContext settles the channel orders and must run before textures are made.
 */
#include "engine/graphics/gl/GpuTexture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL_video.h>

namespace {

/// From GL_EXT_texture_format_BGRA8888. Software rendering copies textures of this order twice as fast.
constexpr GLenum BLUE_FIRST = 0x80E1;

// The mutex guards both lists and the totals; the atomics may be read without it.
struct Registry {
    std::atomic<GLenum> format = GL_RGBA;
    /// Of textures that are drawn into: blue first too where the driver can draw into that order.
    std::atomic<GLenum> drawnIntoFormat = GL_RGBA;
    std::atomic<uint32_t> context = 0;
    std::mutex mutex;
    std::vector<GLuint> live;
    std::vector<GLuint> released;
    GpuTexture::Totals totals;
};

/// Never destroyed, since a static may hold a texture to the very end.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

// Needs a current context, and the registry's mutex held by the caller.
void Delete(std::vector<GLuint>& names) {
    if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

/// Whether a framebuffer over a texture of this order is complete; tried on a texture of one pixel.
bool CanDrawInto(GLenum format) {
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 1, 1, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves framebuffer 0 bound and no trace of the trial texture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return isComplete;
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, int levels, bool isDrawnInto)
    : _context(TheRegistry().context), _width(width), _height(height), _levels(levels) {
    Registry& registry = TheRegistry();
    const GLenum format = isDrawnInto ? GLenum(registry.drawnIntoFormat) : GLenum(registry.format);
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // Without this limit a mipmap filter would expect levels down to one pixel, and a shorter
    // chain would count as incomplete and not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // Drivers guess from the filter whether to make room for further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (int level = 0; level < levels; ++level) {
        // A side never falls below 1: a texture of 5 by 1 has a second level of 2 by 1, though 1
        // >> 1 is 0.
        const int levelWidth = std::max(width >> level, 1);
        const int levelHeight = std::max(height >> level, 1);
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), levelWidth, levelHeight, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        _bytes += sizeof(Color32) * levelWidth * levelHeight;
    }
    const std::lock_guard lock(registry.mutex);
    registry.live.push_back(_name);
    registry.totals.bytes += _bytes;
}

GpuTexture::~GpuTexture() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Checked under the lock that EndContext holds while it raises the number, so the context
    // cannot end between the check and the release. A name from an ended context must not be
    // queued, as it may since belong to another texture, and its bytes have already left the
    // totals.
    if (!IsValid()) return;
    std::erase(registry.live, _name);
    registry.released.push_back(_name);
    registry.totals.bytes -= _bytes;
}

bool GpuTexture::Encode(Bitmap& pixels) {
    // Read once, so that the answer returned matches what was done to the pixels even if the order
    // changes meanwhile.
    const bool isBlueFirst = IsBlueFirst();
    if (isBlueFirst) pixels.SwapRedAndBlue();
    return isBlueFirst;
}

bool GpuTexture::IsBlueFirst() {
    return TheRegistry().format == BLUE_FIRST;
}

// The pixels must be in the order that IsBlueFirst reports and fill the block row by row without
// gaps. A block of 4 by 2 adds 32 bytes to the upload count.
void GpuTexture::Write(int level, const PixelRect& block, const Color32* encoded) {
    Registry& registry = TheRegistry();
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, level, block.x, block.y, block.width, block.height, registry.format,
                    GL_UNSIGNED_BYTE, encoded);
    const std::lock_guard lock(registry.mutex);
    registry.totals.bytesUploaded += sizeof(Color32) * block.width * block.height;
}

bool GpuTexture::IsValid() const {
    return _context == TheRegistry().context;
}

GpuTexture::Totals GpuTexture::Count() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Released textures no longer count, even if the driver has yet to be told to delete them.
    registry.totals.textures = static_cast<int>(registry.live.size());
    return registry.totals;
}

void GpuTexture::BeginContext() {
    Registry& registry = TheRegistry();
    registry.format = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? BLUE_FIRST : GL_RGBA;
    // The trial runs only where the extension exists; elsewhere both orders are red first.
    registry.drawnIntoFormat = registry.format == BLUE_FIRST && CanDrawInto(BLUE_FIRST) ? BLUE_FIRST : GL_RGBA;
}

void GpuTexture::DeleteReleased() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    Delete(registry.released);
}

void GpuTexture::EndContext() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    Delete(registry.released);
    Delete(registry.live);
    // Textures still held elsewhere will not subtract their bytes later, since the next line makes
    // them invalid.
    registry.totals = {};
    ++registry.context;
}
