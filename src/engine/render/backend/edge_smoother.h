#pragma once

#include <memory>

#include "engine/math/math.h"
#include "platform/window.h"

namespace engine {

class Texture;

/// Smooths the stair-stepped edges of a 3D camera's world. The world is drawn into a picture of its own,
/// with its own depth, and one full-screen pass copies that into the framebuffer, blending each pixel
/// whose neighbours differ from it with them. What is drawn after it (the interface) is not touched.
class EdgeSmoother {
public:
    EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    ~EdgeSmoother();

    /// Whether the picture is of this size, and so holds the last world drawn at it.
    bool Holds(platform::ScreenSize size) const;
    /// Binds the picture, of this size, cleared to `color` within the scissor, to draw the world into.
    void Begin(platform::ScreenSize size, Vec4 color);
    /// Into `framebuffer`, over the pixels from (left, bottom) on, which are as many as the picture's.
    /// Leaves it bound, and the program and vertex array unbound.
    void End(unsigned framebuffer, int left, int bottom);

private:
    struct Picture;

    unsigned program;
    unsigned vertexArray = 0;
    std::unique_ptr<Picture> picture;
};

} // namespace engine
