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
    /// Where the mesh shows, in the object's coordinates; once at its origin while this is empty. Each place
    /// is a mesh of its own on the screen, so many small ones draw as cheaply as pictures.
    std::vector<Vec3> places;

    void Record(DrawList& list, const CameraView& view) const override;
    bool RecordsOnlyMeshes() const override { return true; }
};

} // namespace engine
