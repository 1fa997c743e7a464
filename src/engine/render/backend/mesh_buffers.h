#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Mesh;

/// A vertex as the GPU keeps it for a solid mesh.
struct ResidentVertex {
    Vec3 position;
    /// Zero where the vertex is not lit.
    Vec3 normal;
    Vec4 color;
    /// Below zero, unlit; ignored for a mesh in `MeshBuffers`, where it is the draw's.
    float gloss = 0;
};

/// The vertex array that describes `ResidentVertex`es in `buffer`, with the index buffer bound to it.
unsigned DescribeResidentVertices(unsigned buffer, unsigned indexBuffer);

/// Meshes kept on the GPU: each is uploaded once, when first drawn, and its buffers are let go once nothing
/// but this holds the mesh (so a mesh that `ProceduralMesh` would refill is never kept stale).
class MeshBuffers {
public:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        int indexCount = 0;
    };

    MeshBuffers() = default;
    MeshBuffers(const MeshBuffers&) = delete;
    ~MeshBuffers();

    const Buffers& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Lets go of the meshes that no one else holds.
    void Release();

    size_t Size() const { return kept.size(); }
    /// How many meshes have been uploaded in all.
    int Uploads() const { return uploads; }

private:
    struct Entry {
        std::shared_ptr<const Mesh> mesh;
        Buffers buffers;
    };
    static void Free(const Buffers& buffers);

    std::unordered_map<const Mesh*, Entry> kept;
    int uploads = 0;
};

} // namespace engine
