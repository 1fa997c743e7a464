#pragma once

#include "core/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

// For trying things out while making content. The game itself uses none of these.
namespace game {

/// Fades a mesh out as a dark silhouette, to see how it blends.
struct MiscTestScript : Component {
    void Run() {
        TweenValue(render, 1.0f, 0.0f, 1,
                   [mesh = render](float alpha) { mesh->material.color = Color::Hex(0x1D1D1D, alpha); });
    }

    Ref<MeshRenderer> render;
};

/// The size of a graph.
struct GraphData {
    int vertex = 0;
    int edge = 0;
};

/// Marks an object whose picture is to be read into DataColorPixel tiles; it has no behaviour.
struct ReadPixel : Component {};

/// One pixel of a picture as a tile in the world.
struct DataColorPixel {
    Vec3 Postion{0};
    Color ColorTile;
};

} // namespace game
