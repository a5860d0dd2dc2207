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

struct Registry {
    std::atomic<GLenum> format = GL_RGBA;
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

void Delete(std::vector<GLuint>& names) {
    if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, int levels, bool isDrawnInto)
    : _context(TheRegistry().context), _width(width), _height(height), _levels(levels) {
    Registry& registry = TheRegistry();
    const GLenum format = isDrawnInto ? GL_RGBA : GLenum(registry.format);
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // Drivers guess from the filter whether to make room for further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (int level = 0; level < levels; ++level) {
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
    if (!IsValid()) return;
    std::erase(registry.live, _name);
    registry.released.push_back(_name);
    registry.totals.bytes -= _bytes;
}

bool GpuTexture::Encode(Bitmap& pixels) {
    const bool isBlueFirst = IsBlueFirst();
    if (isBlueFirst) pixels.SwapRedAndBlue();
    return isBlueFirst;
}

bool GpuTexture::IsBlueFirst() {
    return TheRegistry().format == BLUE_FIRST;
}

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
    registry.totals.textures = static_cast<int>(registry.live.size());
    return registry.totals;
}

void GpuTexture::BeginContext() {
    TheRegistry().format = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? BLUE_FIRST : GL_RGBA;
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
    registry.totals = {};
    ++registry.context;
}
