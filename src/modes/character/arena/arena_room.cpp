/*
 * Builds the meshes and navigation mesh of an arena's room on demand and keeps them in a list
 * ordered by last use. For finds or creates a room; its pieces stay null until MakePiece, or a
 * direct call to Floor, Walls or Navigation, fills them in. Both routes share the same null
 * checks, so a piece made early by one is reused by the other.
 */
#include "modes/character/arena/arena_room.h"

#include <algorithm>
#include <list>
#include <optional>

#include "engine/model/solids.h"
#include "engine/navigation/nav_agent_type.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"
#include "modes/character/arena/arena_dressing.h"

namespace game {
namespace {

int piecesMade = 0;

std::list<ArenaRoom>& Rooms() {
    static std::list<ArenaRoom> rooms;
    return rooms;
}

} // namespace

ArenaRoom::ArenaRoom(ArenaShape shape, std::string key) : key(std::move(key)), shape(std::move(shape)) {}

ArenaRoom& ArenaRoom::For(std::string_view key, const ArenaShape& shape) {
    if (key.empty()) {
        // One slot serves every call without a key: emplace destroys the room before it, so a
        // reference from an earlier such call must not be used after the next.
        static std::optional<ArenaRoom> unkept;
        return unkept.emplace(shape);
    }
    std::list<ArenaRoom>& rooms = Rooms();
    const auto found = std::ranges::find_if(rooms, [&](const ArenaRoom& room) { return room.key == key; });
    if (found != rooms.end() && found->Fits(shape)) {
        // Splicing relinks the node without copying the room, so references to it stay valid while
        // it becomes the last to be dropped.
        rooms.splice(rooms.begin(), rooms, found);
        return rooms.front();
    }
    if (found != rooms.end()) {
        LogWarning("The arena room {} is not the one kept under its name; it is made again", key);
        rooms.erase(found);
    }
    rooms.emplace_front(shape, std::string(key));
    // What a scene still shows lives on in its renderers and its surface.
    if (std::ssize(rooms) > kKept) rooms.pop_back();
    return rooms.front();
}

bool ArenaRoom::Fits(const ArenaShape& other) const {
    // Walls are compared pairwise in order with exact floats, so the same walls listed in another
    // order count as another room.
    const auto same = [](const ArenaWall& a, const ArenaWall& b) {
        return a.centre == b.centre && a.size == b.size && a.closet == b.closet;
    };
    return shape.width == other.width && shape.depth == other.depth &&
           std::ranges::equal(shape.walls, other.walls, same);
}

int ArenaRoom::PiecesMade() {
    return piecesMade;
}

bool ArenaRoom::MakePiece() {
    if (!floor) {
        Floor();
    } else if (!walls) {
        Walls();
    } else if (!navigation) {
        // Only sets up the mesh, so this step returns true without raising piecesMade; the tiles
        // follow, one a call.
        Navigation();
    } else if (!navigation->IsBuilt()) {
        navigation->BuildTiles(1);
        ++piecesMade;
    } else {
        return false;
    }
    return true;
}

bool ArenaRoom::IsMade() const {
    return floor && walls && navigation && navigation->IsBuilt();
}

MeshPtr ArenaRoom::Floor() {
    if (!floor) {
        floor = MakeMesh({solid::Merged(arena_dressing::Floor(shape))});
        ++piecesMade;
    }
    return floor;
}

MeshPtr ArenaRoom::Walls() {
    if (!walls) {
        walls = MakeMesh({solid::Merged(arena_dressing::Walls(shape))});
        ++piecesMade;
    }
    return walls;
}

std::shared_ptr<NavMesh> ArenaRoom::Navigation() {
    if (!navigation) {
        NavGeometry ground;
        ground.AddFloor(Vec3(0), Vec2(shape.width, shape.depth));
        for (const ArenaWall& wall : shape.walls) ground.AddBox(wall.centre, wall.size);
        navigation =
            std::make_shared<NavMesh>(std::move(ground), NavAgentTypes::Get(NavAgentTypes::kHumanoid));
    }
    return navigation;
}

} // namespace game
