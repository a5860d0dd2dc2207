#include "engine/graphics/gl/Shaders.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace {

/// `tint` has to be declared before `uv`: the fast path of Mesa 22's software renderer takes the first as the colour.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
uniform vec2 pixelToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec4 tint;
out vec2 uv;
void main() {
    gl_Position = vec4(position * pixelToClip - 1.0, 0.0, 1.0);
    uv = vertexUv;
    tint = vertexColor;
})";

constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform float cutoff;
uniform highp sampler2D source;
uniform highp sampler2D mask;
in vec4 tint;
in vec2 uv;
out vec4 color;
)";

/// In the order of `Shaders::Kind`. Mesa's software renderer recognises the first two and runs them on bytes; anything
/// more in them would double the cost of a frame. The bias of the third keeps the full level down to half size, so
/// that a picture looks the same in whichever batch it lands.
constexpr const char* FRAGMENT_BODIES[] = {
    "void main() { color = texture(picture, uv); }",
    "void main() { color = texture(picture, uv) * tint; }",
    "void main() { color = texture(picture, uv, -0.5) * tint; }",
    "void main() { color = texture(picture, uv, -0.5) * tint; if (color.a < cutoff) discard; }",
    R"(void main() {
    color = texture(source, uv) * (texture(picture, uv).a * texture(mask, uv).a) * tint;
    if (color.a < cutoff) discard;
})",
};

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Shaders::~Shaders() {
    for (const Program& program : _programs) glDeleteProgram(program.name);
}

void Shaders::Use(const Batch& batch, glm::vec2 viewportSize) {
    const Kind kind = KindOf(batch);
    Program& program = _programs[kind];
    if (!program.name) program = Build(kind);
    glUseProgram(program.name);
    if (program.viewportSize != viewportSize) {
        program.viewportSize = viewportSize;
        glUniform2f(program.pixelToClip, 2 / viewportSize.x, 2 / viewportSize.y);
    }
    if (kind == Cutout || kind == Reveal) glUniform1f(program.cutoff, batch.state.cutoff);
}

Shaders::Kind Shaders::KindOf(const Batch& batch) {
    if (batch.state.program == DrawProgram::Reveal) return Reveal;
    return batch.state.cutoff > 0 ? Cutout : batch.isMinified ? Minified : batch.isTinted ? Tinted : Plain;
}

Shaders::Program Shaders::Build(Kind kind) {
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, VERTEX_SOURCE);
    Attach(name, GL_FRAGMENT_SHADER, std::string(FRAGMENT_HEAD) + FRAGMENT_BODIES[kind]);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[512] = {};
        glGetProgramInfoLog(name, sizeof(reason), nullptr, reason);
        glDeleteProgram(name);
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + reason);
    }
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "source"), SOURCE_UNIT);
    glUniform1i(glGetUniformLocation(name, "mask"), MASK_UNIT);
    return {name, glGetUniformLocation(name, "pixelToClip"), glGetUniformLocation(name, "cutoff")};
}
