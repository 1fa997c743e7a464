#pragma once

#include "engine/render/backend/tessellator.h"
#include "platform/window.h"

namespace engine {

/// Draws draw lists with the current GL context.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    /// Into the bound framebuffer, with bars of ink outside the viewport.
    void Draw(const DrawList& list, const platform::Viewport& viewport);
    Bitmap DrawToBitmap(const DrawList& list, platform::ScreenSize size);

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }

private:
    const Geometry& Tessellate(const DrawList& list, Vec2 screen);

    TextureCache textures;
    Tessellator tessellator{textures};
    unsigned texturedProgram;
    unsigned plainProgram;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int drawCalls = 0;
};

} // namespace engine
