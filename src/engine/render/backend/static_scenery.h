#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/geometry.h"
#include "engine/render/mesh.h"

namespace engine {

/// What stands still in a 3D camera's world, merged into one buffer on the GPU in the world's coordinates,
/// in pieces by place, with every version of each mesh (`Mesh::Levels`). A frame draws, in one call, the
/// triangles of the pieces in view that face the camera, of each thing's version for its size on the
/// screen, whatever the camera does.
/// It is made again from what stood still since the last frame once anything in it moves, changes or goes
/// (soon after it was made, only once most of it did: until then what moved is left out); what moves
/// meanwhile is drawn on its own.
class StaticScenery {
public:
    StaticScenery() = default;
    StaticScenery(const StaticScenery&) = delete;
    ~StaticScenery();

    /// Sets `shown[i]` for each of `draws` that the scenery shows, making it again if it must.
    void Update(std::span<const Geometry::Resident> draws, std::vector<char>& shown);

    /// Binds the scenery's vertex array with the indices of the pieces that may be seen, and says how
    /// many there are.
    size_t BindInView(const Mat4& worldToView, const Mat4& projection, float nearClip, Vec2 screen);
    /// How many times it has been made.
    int Builds() const { return builds; }
    /// Frames after it is made in which what moves or goes is only left out of it, not made again: figures
    /// that start and stop would otherwise make it again in nearly every frame. Unless most of it went.
    static constexpr int kSettleFrames = 30;

private:
    struct Member {
        std::weak_ptr<const Mesh> mesh;
        const Mesh* key = nullptr;
        Mat4 toWorld;
        Color color;
        float gloss = 0;
        bool mirrored = false;
    };
    /// Members by mesh, each found at most once a frame. A frame records its meshes in nearly the order of
    /// the last, so the member after the last one found is tried first: many things share a mesh, and
    /// comparing each with all that share it would cost more than the rest of the frame's bookkeeping.
    struct Index {
        std::unordered_multimap<const Mesh*, size_t> byMesh;
        std::vector<char> used;
        size_t next = 0;
        /// Indexes `members`, made anew only when they change (each frame would cost a node per member).
        void Reset(const std::vector<Member>& members);
        /// Takes none of them yet, as each frame starts.
        void Restart();
        bool Take(const std::vector<Member>& members, const Member& wanted);
    };
    /// What a member needs to pick its version each frame.
    struct Detail {
        Vec3 min;
        Vec3 max;
        std::vector<MeshLevel> levels;
    };
    /// Triangles and the box about them.
    struct Span {
        size_t firstIndex;
        size_t count;
        Vec3 min;
        Vec3 max;
    };
    /// The triangles of one place, in the order of their meshes, which the renderer is quickest with; each
    /// member's are a run of their own, so that the renderer is not sent those off the screen, about one in
    /// seven of a view's.
    struct Piece {
        Span span;
        size_t firstRun;
        size_t runCount;
    };

    static Member MemberOf(const Geometry::Resident& draw, const Mat4& viewToWorld);
    static bool Same(const Member& a, const Member& b);
    void Build(std::vector<Member> still);

    std::vector<Member> members;
    std::vector<Detail> details;
    /// Per member, the version of it that is sent this frame (0 for the mesh itself).
    std::vector<uint8_t> levelOf;
    Index index;
    /// Per member, whether it stands where it was made this frame; what does not is left out of the view.
    std::vector<char> present;
    int framesSinceBuild = 0;
    /// Last frame's, to tell what stood still.
    std::vector<Member> previous;
    Index previousIndex;
    std::vector<Piece> pieces;
    std::vector<Span> runs;
    /// The member of each run, and which of its versions the run is of.
    std::vector<size_t> runMembers;
    std::vector<uint8_t> runLevels;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    /// All the pieces' indices, from which each frame's are taken.
    std::vector<uint32_t> indices;
    /// For each triangle, its plane: the way it faces, and how far along that it lies; zero if it has no
    /// area.
    std::vector<Vec4> planes;
    std::vector<uint32_t> seen;
    unsigned indexBuffer = 0;
    int builds = 0;
};

} // namespace engine
