#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, Material material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    Material material;

    void Record(DrawList& list, const CameraView& view) const override;
};

} // namespace engine
