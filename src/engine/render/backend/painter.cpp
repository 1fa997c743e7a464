#include "engine/render/backend/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/log.h"

namespace engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x2B2440);

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexContrast;
out vec2 uv;
out vec4 color;
flat out vec2 contrast;
void main() {
    gl_Position = vec4((position / screen - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
    contrast = vertexContrast;
})";

constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 contrast;
out vec4 result;
void main() {
    result = clamp(texture(picture, uv) * contrast.x + contrast.y, 0.0, 1.0) * color;
})";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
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

void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

} // namespace

Painter::Painter() : texturedProgram(Link(kTexturedShader)), plainProgram(Link(kPlainShader)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));
    DescribeAttribute(3, 2, offsetof(Vertex, contrast));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Painter::~Painter() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(plainProgram);
    glDeleteProgram(texturedProgram);
}

const Geometry& Painter::Tessellate(const DrawList& list, Vec2 screen) {
    // A full atlas is first emptied of what earlier frames left in it, and grows only if that is not enough.
    for (const bool grow : {false, true}) {
        const Geometry& geometry = tessellator.Build(list, screen);
        if (!textures.HasOverflowed()) return geometry;
        textures.ResetAtlas(grow);
    }
    return tessellator.Build(list, screen);
}

void Painter::Draw(const DrawList& list, const platform::Viewport& viewport) {
    const auto [width, height] = viewport.size;
    const Geometry& geometry = Tessellate(list, Vec2(width, height));

    glViewport(viewport.left, viewport.window.height - viewport.top - height, width, height);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Upload(GL_ARRAY_BUFFER, geometry.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    for (const GLuint program : {texturedProgram, plainProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), width, height);
    }

    drawCalls = 0;
    for (size_t i = 0; i < geometry.batches.size(); ++i) {
        const Geometry::Batch& batch = geometry.batches[i];
        const size_t end =
            i + 1 < geometry.batches.size() ? geometry.batches[i + 1].firstIndex : geometry.indices.size();
        if (end == batch.firstIndex) continue;
        glUseProgram(batch.texture ? texturedProgram : plainProgram);
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDrawElements(GL_TRIANGLES, end - batch.firstIndex, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
        ++drawCalls;
    }
    textures.EndFrame();
}

Bitmap Painter::DrawToBitmap(const DrawList& list, platform::ScreenSize size) {
    const Texture target(size.width, size.height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);
    Draw(list, {.size = size, .window = size});

    Bitmap bitmap(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    for (int y = 0; y < size.height / 2; ++y) { // GL's rows start at the bottom
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size.height - 1 - y));
    }
    return bitmap;
}

} // namespace engine
