/*
 * Copies meshes into GL buffers on first use and hands out the same buffers afterwards. `Get`
 * joins a mesh's parts into one vertex and one index buffer, and `Release` drops entries whose
 * mesh is held only by this cache. Creating, releasing and destroying all need the GL context to
 * be current.
 */
#include "engine/render/backend/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/mesh.h"

namespace engine {
namespace {

void Describe(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(ResidentVertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

unsigned DescribeResidentVertices(unsigned buffer, unsigned indexBuffer) {
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    // The vertex array must be bound first, since it records the index buffer and the attributes
    // set below. It is still bound on return.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Describe(0, 3, offsetof(ResidentVertex, position));
    Describe(1, 3, offsetof(ResidentVertex, normal));
    Describe(2, 4, offsetof(ResidentVertex, color));
    Describe(3, 1, offsetof(ResidentVertex, gloss));
    return vertexArray;
}

MeshBuffers::~MeshBuffers() {
    for (const auto& [key, entry] : kept) Free(entry.buffers);
}

void MeshBuffers::Free(const Buffers& buffers) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
}

// The reference stays valid while other meshes are added, but not once `Release` erases the entry.
const MeshBuffers::Buffers& MeshBuffers::Get(const std::shared_ptr<const Mesh>& mesh) {
    const auto found = kept.find(mesh.get());
    if (found != kept.end()) return found->second.buffers;

    std::vector<ResidentVertex> vertices;
    std::vector<uint32_t> indices;
    for (const MeshPart& part : mesh->Parts()) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const MeshVertex& vertex : part.vertices) {
            const Color c = vertex.color;
            vertices.push_back({vertex.position, vertex.normal, {c.r, c.g, c.b, c.a}});
        }
        // Indices count from the start of their part: after a first part of 4 vertices, the second
        // part's index 2 becomes 6.
        for (const int index : part.indices) indices.push_back(base + static_cast<uint32_t>(index));
    }
    Buffers buffers{.indexCount = static_cast<int>(indices.size())};
    glGenBuffers(1, &buffers.vertices);
    glGenBuffers(1, &buffers.indices);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(ResidentVertex), vertices.data(), GL_STATIC_DRAW);
    buffers.vertexArray = DescribeResidentVertices(buffers.vertices, buffers.indices);
    // Must follow the call above, which binds this index buffer; earlier, the data would go to
    // whichever vertex array was bound.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    // Per draw, so that the mesh's own array gives none.
    glDisableVertexAttribArray(3);
    ++uploads;
    // Holding the mesh keeps its address from being reused by another mesh while it is the key.
    return kept.emplace(mesh.get(), Entry{mesh, buffers}).first->second.buffers;
}

void MeshBuffers::Release() {
    std::erase_if(kept, [](const auto& item) {
        // A count of one is the entry's own reference.
        if (item.second.mesh.use_count() > 1) return false;
        Free(item.second.buffers);
        return true;
    });
}

} // namespace engine
