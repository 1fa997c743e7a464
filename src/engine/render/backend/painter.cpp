#include "engine/render/backend/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "engine/render/backend/shader.h"

namespace engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x2B2440);

/// Above this share of the screen, a change is drawn with the whole frame.
constexpr float kMostRedrawn = 0.25f;

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
uniform float down;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexContrast;
layout(location = 4) in float vertexDepth;
out vec2 uv;
out vec4 color;
flat out vec2 contrast;
void main() {
    gl_Position = vec4((position / screen - 0.5) * vec2(2.0, down), vertexDepth * 1.998 - 0.999, 1.0);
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

GLuint Link(const char* fragmentShader) {
    return LinkProgram(kVertexShader, fragmentShader);
}

void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

/// A depth buffer for the framebuffer bound, which the caller deletes.
GLuint AttachDepth(platform::ScreenSize size) {
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return depth;
}

void UseDepth(Geometry::Depth depth) {
    if (depth == Geometry::Depth::Ignored) return glDisable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(depth == Geometry::Depth::Written ? GL_TRUE : GL_FALSE);
}

/// Into the buffer bound to `target`, which has room for `room` bytes; it grows only when they do not fit.
template <class T>
void Upload(GLenum target, const std::vector<T>& items, size_t& room) {
    const size_t bytes = items.size() * sizeof(T);
    if (bytes > room) {
        room = bytes;
        return glBufferData(target, bytes, items.data(), GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, bytes, items.data());
}

} // namespace

struct Painter::Frame {
    Frame(platform::ScreenSize size, bool withDepth) : size(size) {
        glGenRenderbuffers(1, &picture);
        glBindRenderbuffer(GL_RENDERBUFFER, picture);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.width, size.height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture);
        if (withDepth) depth = AttachDepth(size);
    }
    Frame(const Frame&) = delete;
    ~Frame() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteRenderbuffers(1, &picture);
    }

    platform::ScreenSize size;
    GLuint picture = 0;
    GLuint depth = 0;
    GLuint framebuffer = 0;
    /// Whether it holds the frame last drawn.
    bool current = false;
};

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
    DescribeAttribute(4, 1, offsetof(Vertex, depth));
    glDepthFunc(GL_LEQUAL);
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

const SolidPass& Painter::Solids() {
    if (!solids) solids = std::make_unique<SolidPass>();
    return *solids;
}

const Geometry& Painter::Tessellate(const DrawList& list, Vec2 screen) {
    // A full atlas is first emptied of what earlier frames left in it, and grows only if that is not enough.
    for (const bool grow : {false, true}) {
        const Geometry& geometry = tessellator.Build(list, screen);
        if (!textures.HasOverflowed()) return geometry;
        textures.ResetAtlas(grow);
        atlasReset = true;
    }
    return tessellator.Build(list, screen);
}

void Painter::Draw(const DrawList& list, const platform::Viewport& viewport) {
    const auto [width, height] = viewport.size;
    const Geometry& geometry = Tessellate(list, Vec2(width, height));

    const int bottom = viewport.window.height - viewport.top - height;
    glViewport(viewport.left, bottom, width, height);
    const bool depth = geometry.UsesDepth();
    // A 3D camera's world is drawn into the smoother's picture, and the rest over it once it is smoothed.
    const bool smooth = depth && smoothEdges;
    const Vec4 inside = geometry.background.value_or(Vec4(kBarColor.r, kBarColor.g, kBarColor.b, 1));
    const bool bars = viewport.size != viewport.window;
    if (bars) {
        glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    GLint target = 0;
    bool wholeWorld = false;
    if (smooth) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        if (!smoother) smoother = std::make_unique<EdgeSmoother>();
        // A redraw of part of the screen reads the world round that part, which a new picture lacks, and
        // which one drawn since for a screenshot holds upside down.
        wholeWorld = glIsEnabled(GL_SCISSOR_TEST) && !(smoother->Holds(viewport.size) && smootherHoldsCopy);
        smootherHoldsCopy = rowsFromTop;
        if (wholeWorld) glDisable(GL_SCISSOR_TEST);
        smoother->Begin(viewport.size, inside);
    } else {
        if (bars) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport.left, bottom, width, height);
        }
        if (depth) glDepthMask(GL_TRUE);
        glClearColor(inside.r, inside.g, inside.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
        if (bars) glDisable(GL_SCISSOR_TEST);
    }
    Upload(GL_ARRAY_BUFFER, geometry.vertices, vertexBytes);
    Upload(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, indexBytes);
    for (const GLuint program : {texturedProgram, plainProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), width, height);
        glUniform1f(glGetUniformLocation(program, "down"), rowsFromTop ? 2 : -2);
    }

    drawCalls = 0;
    triangles = static_cast<int>(geometry.indices.size() / 3);
    // The meshes that the GPU keeps go in just before the batch at their place.
    size_t nextResident = 0;
    const auto drawResident = [&](size_t before) {
        const std::span<const Geometry::Resident> resident = geometry.resident;
        const size_t from = nextResident;
        while (nextResident < resident.size() && resident[nextResident].batch <= before) ++nextResident;
        if (from == nextResident) return;
        Solids();
        solids->Draw(resident.subspan(from, nextResident - from), Vec2(width, height), rowsFromTop);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    };
    const size_t smoothEnd = smooth ? geometry.DepthEnd() : geometry.batches.size() + 1;
    for (size_t i = 0; i <= geometry.batches.size(); ++i) {
        drawResident(i);
        if (i == smoothEnd) {
            UseDepth(Geometry::Depth::Ignored);
            if (wholeWorld) glEnable(GL_SCISSOR_TEST);
            smoother->End(target, viewport.left, bottom);
            ++drawCalls;
            glBindVertexArray(vertexArray);
        }
        if (i == geometry.batches.size()) break;
        const Geometry::Batch& batch = geometry.batches[i];
        const size_t end =
            i + 1 < geometry.batches.size() ? geometry.batches[i + 1].firstIndex : geometry.indices.size();
        if (end == batch.firstIndex) continue;
        glUseProgram(batch.texture ? texturedProgram : plainProgram);
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        UseDepth(batch.depth);
        glDrawElements(GL_TRIANGLES, end - batch.firstIndex, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
        ++drawCalls;
    }
    if (solids) {
        drawCalls += solids->DrawCalls();
        triangles += solids->Triangles();
        solids->EndFrame();
    }
    UseDepth(Geometry::Depth::Ignored);
    textures.EndFrame();
}

void Painter::Redraw(const DrawList& list, const platform::Viewport& viewport, const DrawList* last) {
    const auto [width, height] = viewport.size;
    // Whether only a small part changed, and which.
    bool small = false;
    Bounds2 area;
    if (const std::optional<Bounds2> changed = last ? ChangedArea(*last, list) : std::nullopt) {
        const Vec2 size(width, height);
        area = Bounds2{glm::clamp(glm::floor(changed->min), Vec2(0), size),
                       glm::clamp(glm::ceil(changed->max), Vec2(0), size)};
        small = area.Size().x * area.Size().y <= kMostRedrawn * size.x * size.y;
    }
    // A frame that changes much is drawn straight into the window, and the copy is made again only once a
    // small change comes, so that a busy screen pays nothing for it.
    if (!small) {
        if (frame) frame->current = false;
        return Draw(list, viewport);
    }
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // The copy has depth only once a 3D camera's frame needs it, and only if its edges are not smoothed,
    // as the smoother has a depth buffer of its own.
    const bool needsDepth =
        !smoothEdges && std::ranges::any_of(list.Commands(), [](const DrawList::Command& command) {
            const auto* mesh = std::get_if<DrawList::MeshShape>(&command.shape);
            return mesh && mesh->solid;
        });
    if (!frame || frame->size != viewport.size || (needsDepth && !frame->depth)) {
        frame = std::make_unique<Frame>(viewport.size, needsDepth);
    }
    // The copy's rows start at the top, as the window's do in memory, so that its edges fall on the same
    // pixels as when drawn straight into the window.
    glBindFramebuffer(GL_FRAMEBUFFER, frame->framebuffer);
    rowsFromTop = true;
    const platform::Viewport whole{.size = viewport.size, .window = viewport.size};
    if (!frame->current) {
        Draw(list, whole);
    } else if (!area.IsEmpty()) {
        atlasReset = false;
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.min.x, area.min.y, area.Size().x, area.Size().y);
        Draw(list, whole);
        glDisable(GL_SCISSOR_TEST);
        // What was kept was placed by the atlas as it was.
        if (atlasReset) Draw(list, whole);
    }
    rowsFromTop = false;
    frame->current = true;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const int bottom = viewport.window.height - viewport.top - height;
    glBlitFramebuffer(0, 0, width, height, viewport.left, bottom + height, viewport.left + width, bottom,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

Bitmap Painter::DrawToBitmap(const DrawList& list, platform::ScreenSize size) {
    const Texture target(size.width, size.height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);
    const GLuint depth = AttachDepth(size);
    Draw(list, {.size = size, .window = size});

    Bitmap bitmap(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    for (int y = 0; y < size.height / 2; ++y) { // GL's rows start at the bottom
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size.height - 1 - y));
    }
    return bitmap;
}

} // namespace engine
