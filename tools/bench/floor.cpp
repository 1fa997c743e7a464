// The floor: a bare 540x960 window that clears and blends three full-screen textures. The game's frame
// time, memory and start-up are given as ratios to this program's, measured on the same machine.

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <vector>

#include "drawing_cost.h"
#include "platform/window.h"

namespace {

constexpr platform::ScreenSize kSize{540, 960};
constexpr int kLayers = 3;

// No vertex buffer is needed: gl_VertexID 0 to 3 gives uv (0,0), (1,0), (0,1) and (1,1), which the
// next step stretches to the corners from -1 to 1. Drawn as a strip of four, they cover the
// window.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv);
})";

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, stage == GL_VERTEX_SHADER ? &kVertexShader : &kFragmentShader, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

// Fills every byte with 128, alpha included, so each layer is blended at about half strength over
// what lies beneath it.
GLuint MakeTexture() {
    const std::vector<unsigned char> pixels(4 * kSize.width * kSize.height, 128);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize.width, kSize.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return texture;
}

} // namespace

int main() {
    const auto window = platform::Window::Open({.size = kSize, .vsync = false, .offscreen = true});
    if (!window) return 1;
    UseProgram();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLuint textures[kLayers];
    for (GLuint& texture : textures) texture = MakeTexture();

    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        window->Present();
    };
    drawFrame();
    // The benchmark waits for this line to time start-up and skips it when it wants the figures.
    // The flush matters because output to a pipe is held back until the buffer fills, and the
    // measuring below would delay it.
    fmt::print("first frame\n");
    std::fflush(stdout);
    const double frameMs = bench::MeasureFrameMs(drawFrame);
    fmt::print("{{\"frameMs\":{},\"residentMiB\":{}}}\n", frameMs, bench::ResidentMiB());
}
