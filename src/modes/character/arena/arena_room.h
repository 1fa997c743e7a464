#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/render/mesh.h"
#include "modes/character/arena/character_arena.h"

namespace engine {
class NavMesh;
}

namespace game {

/// What an arena's room costs to make and never changes once made: the dressed floor's and walls' meshes
/// and the navigation mesh. Kept by a key for the last few rooms, so that a room loaded again makes none of
/// it, and so that a room can be made piece by piece in frames that have time to spare (ArenaWarmUp)
/// before the frame that builds its scene. The key is the level's scene key: a level's file, and so its
/// room, is the same for the whole run.
class ArenaRoom {
public:
    /// How many rooms are kept; the one used longest ago goes first.
    static constexpr int kKept = 4;

    explicit ArenaRoom(ArenaShape shape, std::string key = {});

    /// The room kept under `key`, as far as it is made; a new one if none is, or if the one kept has
    /// another size or other walls. Without a key, a room of its own that nothing keeps.
    static ArenaRoom& For(std::string_view key, const ArenaShape& shape);
    /// How many pieces the rooms have made in this run: a mesh, or a tile of a navigation mesh.
    static int PiecesMade();

    /// Makes the next piece that is missing; false if there was none. Each costs at most a couple of
    /// milliseconds.
    bool MakePiece();
    /// Whether every piece is made, the navigation mesh whole.
    bool IsMade() const;

    const ArenaShape& Shape() const { return shape; }
    /// Made now if not yet.
    MeshPtr Floor();
    MeshPtr Walls();
    /// Made now if not yet, but not built: a NavMeshSurface on it makes its tiles as it does its own.
    std::shared_ptr<engine::NavMesh> Navigation();

private:
    /// Whether it can stand for a room of that shape.
    bool Fits(const ArenaShape& other) const;

    std::string key;
    ArenaShape shape;
    MeshPtr floor;
    MeshPtr walls;
    std::shared_ptr<engine::NavMesh> navigation;
};

} // namespace game
