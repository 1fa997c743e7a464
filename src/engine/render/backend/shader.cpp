/*
 * Compiles and links a vertex and a fragment shader into one GL program. A stage that does not
 * compile makes the link fail, so LinkProgram checks and logs at that one point.
 */
#include "engine/render/backend/shader.h"

#include <GLES3/gl3.h>

#include "platform/log.h"

namespace engine {
namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached and frees it with the program.
    glDeleteShader(shader);
}

} // namespace

unsigned LinkProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        platform::LogError("The graphics driver refused a shader: {}", reason);
    }
    return program;
}

} // namespace engine
