#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Mesh;
struct WorldLight;

struct Vertex {
    /// Screen pixels.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied; with an alpha of zero it adds light.
    Vec4 color;
    /// The texel is multiplied by x, and y is added: this turns a distance field into an edge.
    Vec2 contrast{1, 0};
    /// 0..1 from near to far, for the triangles that are drawn in depth; it varies linearly across the
    /// screen.
    float depth = 0;
};

inline Vec4 Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

inline constexpr Vec2 kUnitSquare[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// The side of a line on the screen that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// A frame's triangles, in runs that take one draw call each.
struct Geometry {
    /// How a batch meets the depth buffer.
    enum class Depth : uint8_t { Ignored, Tested, Written };

    struct Batch {
        /// Zero for plain colour.
        unsigned texture;
        bool blended;
        size_t firstIndex;
        Depth depth = Depth::Ignored;
    };

    /// Where a shape begins.
    struct Mark {
        size_t vertex;
        size_t index;
    };

    /// An opaque mesh in a 3D camera that the GPU projects and lights from buffers it keeps, rather than
    /// one tessellated here. It is drawn just before the batch at `batch`, in depth.
    struct Resident {
        std::shared_ptr<const Mesh> mesh;
        Mat4 toView;
        /// To screen pixels once divided by w; perspective.
        Mat4 projection;
        /// Of the camera, from the world.
        Mat4 worldToView;
        glm::mat3 toViewNormal;
        bool mirrored = false;
        bool doubleSided = false;
        /// Multiplies the vertices' colours; opaque.
        Color color = kWhite;
        /// Below zero, unlit.
        float gloss = 0;
        float nearClip = 0.1f;
        /// In the camera's coordinates; the draw list's, which outlives the drawing.
        const WorldLight* light = nullptr;
        size_t batch = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Resident> resident;
    /// The plain opaque colour that fills the screen behind everything, if there is one; it is cleared to
    /// rather than drawn, which costs a software renderer much less.
    std::optional<Vec4> background;

    /// For the triangles that follow.
    void Use(unsigned texture, bool blended = true, Depth depth = Depth::Ignored);
    bool UsesDepth() const;
    /// The first batch after everything drawn in depth and the meshes the GPU keeps, which are a 3D
    /// camera's world; zero if there is none.
    size_t DepthEnd() const;
    uint32_t NextVertex() const { return static_cast<uint32_t>(vertices.size()); }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// The corners in order round it.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    Mark Here() const { return {vertices.size(), indices.size()}; }
    /// Cuts away what has been added since the mark and lies outside the half plane. Doing this here rather
    /// than with GL's scissor keeps clipped things in the same draw call.
    void Clip(Mark since, const HalfPlane& keep);
    /// For when the next shape will cover the whole screen. Marks stay valid.
    void HideAllSoFar() {
        batches.clear();
        resident.clear();
        background.reset();
    }
    void Clear();
};

} // namespace engine
