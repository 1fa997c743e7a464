#pragma once

#include "core/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace game {

struct ScrewLook {
    Color color;
    bool isStar = false;
    /// An id outside the table gives the first skin.
    int skin = 0;
};

/// A screw whose head, of layout::kScrewRadius, faces the viewer. Equal looks share one mesh.
MeshPtr ScrewMesh(const ScrewLook& look);
Material ScrewMaterial(const ScrewLook& look);

/// The outline of a star screw's head, point up, for a round head of this radius.
std::vector<Vec2> StarOutline(float radius);

} // namespace game
