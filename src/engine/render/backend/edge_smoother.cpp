#include "engine/render/backend/edge_smoother.h"

#include <GLES3/gl3.h>

#include "engine/render/backend/shader.h"
#include "engine/render/backend/texture.h"

namespace engine {
namespace {

// One triangle that covers the viewport.
constexpr const char* kVertexShader = R"(#version 300 es
void main() {
    gl_Position = vec4(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0, 0.0, 1.0);
})";

// Each pixel and its four neighbours: where the two across one axis differ from it more than the two
// across the other, an edge runs along that other axis, and the pixel takes up to 0.4 of the neighbour
// across it that differs most, so that a step of the edge becomes a ramp two pixels wide. Where the edge
// runs straight along a row or a column (its neighbours along it are alike), it has no step to smooth and
// takes about a third of that; a line one pixel thin, whose neighbours on both sides differ alike, takes
// less as well, so that poles and posts are not washed out. Plain areas,
// whose neighbours differ little in brightness (Rec. 601 luma, 0..1; shading within a face changes it by
// well under 0.01 a pixel), are copied as they are. The picture is read at texel centres without
// filtering: a software renderer filters much more slowly than it reads one texel, and reads a texel at a
// fixed offset (clamped at the edges by the texture) for less than one at a computed place.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec2 origin;
uniform vec2 texel;
out vec4 result;
float Luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 at = (gl_FragCoord.xy - origin) * texel;
    vec4 c = texture(picture, at);
    vec4 n = textureOffset(picture, at, ivec2(0, 1));
    vec4 s = textureOffset(picture, at, ivec2(0, -1));
    vec4 e = textureOffset(picture, at, ivec2(1, 0));
    vec4 w = textureOffset(picture, at, ivec2(-1, 0));
    float lc = Luma(c);
    float ln = Luma(n) - lc, ls = Luma(s) - lc, le = Luma(e) - lc, lw = Luma(w) - lc;
    bool acrossRows = abs(ln + ls) >= abs(le + lw);
    float a = acrossRows ? ln : le;
    float b = acrossRows ? ls : lw;
    vec4 across = acrossRows ? (abs(ln) >= abs(ls) ? n : s) : (abs(le) >= abs(lw) ? e : w);
    float thin = max(a * b, 0.0) / max(max(a * a, b * b), 1e-6);
    float along = acrossRows ? max(abs(le), abs(lw)) : max(abs(ln), abs(ls));
    float share = 0.4 * smoothstep(0.008, 0.05, max(abs(a), abs(b))) * (1.0 - 0.6 * thin) *
                  mix(0.35, 1.0, smoothstep(0.008, 0.05, along));
    result = mix(c, across, share);
})";

} // namespace

struct EdgeSmoother::Picture {
    explicit Picture(platform::ScreenSize size) : size(size), color(size.width, size.height) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        color.SetNearest();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    Picture(const Picture&) = delete;
    ~Picture() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
    }

    platform::ScreenSize size;
    Texture color;
    GLuint depth = 0;
    GLuint framebuffer = 0;
};

EdgeSmoother::EdgeSmoother() : program(LinkProgram(kVertexShader, kFragmentShader)) {
    glGenVertexArrays(1, &vertexArray);
}

EdgeSmoother::~EdgeSmoother() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

bool EdgeSmoother::Holds(platform::ScreenSize size) const {
    return picture && picture->size == size;
}

void EdgeSmoother::Begin(platform::ScreenSize size, Vec4 color) {
    if (!Holds(size)) picture = std::make_unique<Picture>(size);
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer);
    glViewport(0, 0, size.width, size.height);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void EdgeSmoother::End(unsigned framebuffer, int left, int bottom) {
    const auto [width, height] = picture->size;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(left, bottom, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "origin"), left, bottom);
    glUniform2f(glGetUniformLocation(program, "texel"), 1.0f / width, 1.0f / height);
    glBindTexture(GL_TEXTURE_2D, picture->color.Id());
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace engine
