#pragma once

#include <memory>

#include "engine/render/backend/edge_smoother.h"
#include "engine/render/backend/solid_pass.h"
#include "engine/render/backend/tessellator.h"
#include "platform/window.h"

namespace engine {

/// Draws draw lists with the current GL context.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    /// Into the bound framebuffer, with bars of ink outside the viewport. A 3D camera's frame needs the
    /// framebuffer to have depth, as the window's has.
    void Draw(const DrawList& list, const platform::Viewport& viewport);
    Bitmap DrawToBitmap(const DrawList& list, platform::ScreenSize size);
    /// As Draw. Given the list that this last drew, when only a small part of the screen changed, it draws
    /// just that part, over a copy of the last frame kept off screen, and copies the whole to the window.
    void Redraw(const DrawList& list, const platform::Viewport& viewport, const DrawList* last);

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }
    /// Whether a 3D camera's world has its edges smoothed (`EdgeSmoother`); it has unless told otherwise.
    void SetSmoothEdges(bool smooth) { smoothEdges = smooth; }
    /// What the GPU keeps of 3D cameras' meshes; made when a 3D camera's frame first needs it.
    const SolidPass& Solids();

private:
    struct Frame;

    const Geometry& Tessellate(const DrawList& list, Vec2 screen);

    TextureCache textures;
    Tessellator tessellator{textures};
    std::unique_ptr<SolidPass> solids;
    std::unique_ptr<EdgeSmoother> smoother;
    bool smoothEdges = true;
    /// Whether the smoother's picture was last drawn for the copy of the frame, whose rows start at the top,
    /// and not for a screenshot or the window, whose rows start at the bottom.
    bool smootherHoldsCopy = false;
    unsigned texturedProgram;
    unsigned plainProgram;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    /// The bytes each buffer holds room for: a frame that fits is written into it, not into a new one.
    size_t vertexBytes = 0;
    size_t indexBytes = 0;
    int drawCalls = 0;
    int triangles = 0;
    bool atlasReset = false;
    bool rowsFromTop = false;
    std::unique_ptr<Frame> frame;
};

} // namespace engine
