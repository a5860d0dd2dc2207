/*
 * Lets a texture take the place of the current framebuffer between Begin and End. Begin keeps the
 * old framebuffer, viewport and scissor switch in members, and End puts them back. There is one
 * set of them, so a second Begin before End would overwrite what the first one saved.
 */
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
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, _previousViewport);
    _wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor test would clip drawing to a rectangle meant for the other target.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _texture.Width(), _texture.Height());
}

void TextureTarget::End() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(_previousFramebuffer));
    glViewport(_previousViewport[0], _previousViewport[1], _previousViewport[2], _previousViewport[3]);
    if (_wasScissored) glEnable(GL_SCISSOR_TEST);
}
