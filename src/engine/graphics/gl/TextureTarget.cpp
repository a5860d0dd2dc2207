#include "engine/graphics/gl/TextureTarget.h"

#include <GLES3/gl3.h>

TextureTarget::TextureTarget(int width, int height) : _texture(width, height, 1, true) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TextureTarget::~TextureTarget() {
    if (IsValid()) glDeleteFramebuffers(1, &_framebuffer);
}

void TextureTarget::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _texture.Width(), _texture.Height());
}

void TextureTarget::End() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
