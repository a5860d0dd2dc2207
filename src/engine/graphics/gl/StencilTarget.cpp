/*
 * Draws into renderbuffers of its own between Begin and End, then blits the colour to the default
 * framebuffer. AttachBuffer works on whichever framebuffer is bound, so the constructor binds
 * first and leaves it bound. End reads through the binding that Begin made.
 */
#include "engine/graphics/gl/StencilTarget.h"

#include <GLES3/gl3.h>

namespace {

GLuint AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

StencilTarget::StencilTarget(glm::ivec2 size) : _size(size) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _color = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    _stencil = AttachBuffer(GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, size);
}

StencilTarget::~StencilTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_stencil);
}

void StencilTarget::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Clearing honours the stencil mask, so a narrower one would leave old marks.
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void StencilTarget::End() {
    // Only the draw side moves to the window; the read side still points here for the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
