/*
 * Draws a camera's opaque resident meshes with one GL program that lights each vertex. Draw sets
 * the camera and light uniforms from the first draw, sends the scenery as a batch on a frame's
 * first call, then takes the remaining draws one by one. The flags in `shown` join the two halves:
 * a draw marked there is not sent again. EndFrame must follow the frame's last Draw, as it gives
 * the scenery its next turn and zeroes the counters.
 */
#include "engine/render/backend/solid_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/backend/shader.h"
#include "engine/render/backend/solid_tessellator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_levels.h"
#include "engine/render/paint.h"

namespace engine {
namespace {

/// The fewest triangles of the scenery sent between flushes; it is sent in about four parts.
constexpr size_t kTrianglesPerFlush = 2000;

// As `ShadeInWorld`, for each vertex; depth is 1 - near / z, as the tessellator gives it.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 toView;
uniform mat4 projection;
uniform mat3 toViewNormal;
uniform vec2 screen;
uniform float down;
uniform float near;
uniform vec4 tint;
uniform bool twoSided;
uniform vec3 towardsSun;
uniform vec3 up;
uniform vec3 glintNormal;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;
uniform float glint;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float gloss;
out vec4 color;
void main() {
    vec4 view = toView * vec4(position, 1.0);
    vec4 p = projection * view;
    gl_Position = vec4((p.x / screen.x - 0.5 * p.w) * 2.0, (p.y / screen.y - 0.5 * p.w) * down,
                       0.999 * p.w - 1.998 * near, p.w);
    vec3 c = vertexColor.rgb * tint.rgb;
    if (gloss >= 0.0) {
        vec3 n = toViewNormal * normal;
        n /= max(length(n), 1e-20);
        if (twoSided && n.z > 0.0) n = -n;
        float sunLit = max(dot(n, towardsSun), 0.0);
        vec3 fill = mix(ground, sky, 0.5 + 0.5 * dot(n, up));
        c = min(c * (sun * sunLit + fill), vec3(1.0));
        float strength = gloss * glint;
        if (strength > 0.0) {
            float g = clamp(dot(n, glintNormal), 0.0, 1.0);
            g *= g; g *= g; g *= g; g *= g; g *= g;
            c += (vec3(1.0) - c) * (strength * g);
        }
    }
    color = vec4(c, 1.0);
})";

// GLSL ES gives fragment shaders no default precision for floats, so one must be declared.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

// These helpers write to the program in use, so `program` must be the one last given to
// glUseProgram. glm stores columns first, as GL does, hence no transposing.
void Uniform(GLuint program, const char* name, const Mat4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, &m[0][0]);
}
void Uniform(GLuint program, const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(glGetUniformLocation(program, name), 1, GL_FALSE, &m[0][0]);
}
void Uniform(GLuint program, const char* name, Vec3 v) {
    glUniform3f(glGetUniformLocation(program, name), v.x, v.y, v.z);
}
void Uniform(GLuint program, const char* name, Color c) {
    glUniform4f(glGetUniformLocation(program, name), c.r, c.g, c.b, c.a);
}
// Drops alpha: the shader declares these colours as vec3, and GL rejects a four-part value for
// them.
void Rgb(GLuint program, const char* name, Color c) {
    glUniform3f(glGetUniformLocation(program, name), c.r, c.g, c.b);
}

// Fills in just the placement fields that the tessellator's test reads: the two matrices and the
// near plane.
bool IsOffScreen(const Geometry::Resident& draw, Vec2 screen) {
    SolidPlacement placement{.toView = draw.toView, .projection = draw.projection};
    placement.solid.nearClip = draw.nearClip;
    return SolidTessellator::IsOffScreen(draw.mesh->Min(), draw.mesh->Max(), placement, screen);
}

/// The mesh's version for its size on the screen.
const MeshPtr& Detailed(const Geometry::Resident& draw) {
    const std::vector<MeshLevel>& levels = draw.mesh->Levels();
    if (levels.empty()) return draw.mesh;
    const size_t level =
        PickLevel(levels, PixelsPerUnit(draw.mesh->Min(), draw.mesh->Max(), draw.toView, draw.projection));
    // Level 0 is the mesh itself, so the list is offset by one: level 2 is levels[1].
    return level == 0 ? draw.mesh : levels[level - 1].mesh;
}

} // namespace

SolidPass::SolidPass() : program(LinkProgram(kVertexShader, kFragmentShader)) {}

SolidPass::~SolidPass() {
    glDeleteProgram(program);
}

void SolidPass::Draw(std::span<const Geometry::Resident> draws, Vec2 screen, bool rowsFromTop) {
    if (draws.empty()) return;
    // The near plane, light and projection are taken from this draw for the whole span, so all
    // draws must share them.
    const Geometry::Resident& first = draws.front();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
    // Screen y points down and GL's points up. At y = 0 the shader gets -0.5 * -2 = 1, the top;
    // with rows from the top it gets -1, so the first row is written first.
    glUniform1f(glGetUniformLocation(program, "down"), rowsFromTop ? 2 : -2);
    glUniform1f(glGetUniformLocation(program, "near"), first.nearClip);
    const WorldLight& light = *first.light;
    Uniform(program, "towardsSun", light.towardsSun);
    Uniform(program, "up", light.up);
    // Halfway between the sun and the viewer, who is towards -z in view space; normals near it
    // glint most.
    Uniform(program, "glintNormal", glm::normalize(light.towardsSun + Vec3(0, 0, -1)));
    Rgb(program, "sun", light.sun);
    Rgb(program, "sky", light.sky);
    Rgb(program, "ground", light.ground);
    glUniform1f(glGetUniformLocation(program, "glint"), light.glint);
    Uniform(program, "projection", first.projection);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Rows from the top turn the picture over, and with it which way round a face is seen.
    const auto frontFace = [&](bool mirrored) { glFrontFace(mirrored != rowsFromTop ? GL_CW : GL_CCW); };

    // Cleared on every call, so that when the scenery has had its turn, a later camera's draws all
    // go through the loop below.
    shown.assign(draws.size(), 0);
    // True just once until EndFrame. A call with no draws has returned before this and does not
    // use up the turn.
    if (!std::exchange(sceneryServed, true)) {
        scenery.Update(draws, shown);
        // The scenery's vertices are in world space, so the camera's matrix alone places them,
        // with no tint or mirroring of their own.
        Uniform(program, "toView", first.worldToView);
        Uniform(program, "toViewNormal", glm::mat3(first.worldToView));
        Uniform(program, "tint", kWhite);
        glUniform1i(glGetUniformLocation(program, "twoSided"), 0);
        frontFace(false);
        const size_t count = scenery.BindInView(first.worldToView, first.projection, first.nearClip, screen);
        if (count > 0) {
            // A software renderer fills the pixels of what it was sent on other threads once it is flushed,
            // while this one goes on setting up the next triangles; sent whole, the fill would wait for all.
            const size_t perFlush = std::max<size_t>(3 * kTrianglesPerFlush, (count / 3 + 3) / 4 * 3);
            // Offsets are in bytes, and steps are multiples of three, so no triangle is split.
            // 30000 indices go as four lots of 7500; 9000 go as 6000 and 3000, because of the
            // minimum.
            for (size_t from = 0; from < count; from += perFlush) {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(perFlush, count - from)),
                               GL_UNSIGNED_INT, reinterpret_cast<void*>(from * sizeof(uint32_t)));
                glFlush();
            }
            // Counted as one call, however many parts it was sent in.
            ++drawCalls;
            triangles += static_cast<int>(count / 3);
        }
    }
    for (size_t i = 0; i < draws.size(); ++i) {
        if (shown[i]) continue;
        const Geometry::Resident& draw = draws[i];
        // Tested before the buffers are fetched, so a mesh out of view asks for none.
        if (IsOffScreen(draw, screen)) continue;
        const MeshBuffers::Buffers& mesh = buffers.Get(Detailed(draw));
        Uniform(program, "toView", draw.toView);
        Uniform(program, "toViewNormal", draw.toViewNormal);
        Uniform(program, "tint", draw.color);
        glUniform1i(glGetUniformLocation(program, "twoSided"), draw.doubleSided);
        // Set for each draw, since the one before may have left culling either way.
        draw.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        // Mirroring and rows from the top each reverse the winding, so together they cancel and
        // the front is counter-clockwise again.
        frontFace(draw.mirrored);
        // A constant for the whole mesh, which GL uses where the vertex array has attribute 3
        // disabled. A negative gloss makes the shader skip lighting.
        glVertexAttrib1f(3, draw.gloss);
        glBindVertexArray(mesh.vertexArray);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
        triangles += mesh.indexCount / 3;
    }
    // Puts culling and winding back to GL's defaults for whatever is drawn next.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

// The counters add up over all cameras of a frame, so read them before this.
void SolidPass::EndFrame() {
    buffers.Release();
    sceneryServed = false;
    drawCalls = 0;
    triangles = 0;
}

} // namespace engine
