#include "modes/character/round/arena_layout.h"

#include "engine/assets/json.h"
#include "modes/character/roles/role_data.h"

namespace game {
namespace {

constexpr float kWallHeight = 1.2f;
constexpr float kClosetWall = 0.15f;

Role ReadRole(const Json& json) {
    const auto role = platform::ParseEnum<Role>(json.String());
    if (!role) json.Fail("is no role");
    if (!RoleTable::Find(*role)) json.Fail("has no entry in the role table");
    return *role;
}

/// A place on the floor, at least `margin` metres inside it.
Vec3 ReadPlace(const Json& json, const ArenaShape& shape, float margin = 0) {
    const std::vector<Json> items = json.Items();
    if (items.size() != 2) json.Fail("must be [x, z]");
    const Vec3 at(items[0].Float(), 0, items[1].Float());
    if (std::abs(at.x) > shape.width / 2 - margin || std::abs(at.z) > shape.depth / 2 - margin)
        json.Fail("lies outside the floor");
    return at;
}

Vec3 ReadSize(const Json& json) {
    const std::vector<Json> items = json.Items();
    if (items.size() != 2) json.Fail("must be [x, z]");
    const Vec3 size(items[0].Float(), kWallHeight, items[1].Float());
    if (size.x <= 0 || size.z <= 0) json.Fail("must be above 0 each way");
    return size;
}

Vec3 ReadOpening(const Json& json) {
    const std::string side = json.String("south");
    if (side == "south") return {0, 0, -1};
    if (side == "north") return {0, 0, 1};
    if (side == "east") return {1, 0, 0};
    if (side == "west") return {-1, 0, 0};
    json.Fail("must be north, south, east or west");
}

/// The three walls of a closet: all round but on its open side.
void AddClosetWalls(ArenaShape& shape, const ArenaLayout::Closet& closet) {
    const float half = ArenaLayout::kClosetSize / 2 + kClosetWall / 2;
    const float span = ArenaLayout::kClosetSize + 2 * kClosetWall;
    for (const Vec3 side : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        if (side == closet.open) continue;
        const bool alongX = side.z != 0;
        const Vec3 size =
            alongX ? Vec3(span, kWallHeight, kClosetWall) : Vec3(kClosetWall, kWallHeight, span);
        shape.walls.push_back({closet.at + side * half + Vec3(0, kWallHeight / 2, 0), size});
    }
}

} // namespace

bool ArenaLayout::IsHunted(Role role) {
    const RoleEntry* entry = RoleTable::Find(role);
    return entry && std::dynamic_pointer_cast<const EmptyData>(entry->data) != nullptr;
}

ArenaLayout ParseArenaLayout(const Json& file) {
    file.AllowOnly(
        {"mode", "title", "size", "time", "player", "walls", "closets", "traps", "killZones", "figures"});
    ArenaLayout layout;
    layout.title = file["title"].String("");
    const Vec3 size = ReadSize(file["size"]);
    if (size.x < 6 || size.z < 6) file["size"].Fail("must be at least 6 m each way");
    layout.shape.width = size.x;
    layout.shape.depth = size.z;
    layout.shape.walls = ArenaShape::OuterWalls(size.x, size.z);
    layout.seconds = file["time"].Float();
    if (layout.seconds <= 0) file["time"].Fail("must be above 0 seconds");

    const Json& player = file["player"];
    player.AllowOnly({"role", "at"});
    layout.shape.playerRole = ReadRole(player["role"]);
    if (ArenaLayout::IsHunted(layout.shape.playerRole)) player["role"].Fail("has no cone to hunt with");
    layout.shape.playerAt = ReadPlace(player["at"], layout.shape, 0.5f);

    for (const Json& wall : file["walls"].OptionalItems()) {
        wall.AllowOnly({"at", "size"});
        const Vec3 at = ReadPlace(wall["at"], layout.shape);
        layout.shape.walls.push_back({at + Vec3(0, kWallHeight / 2, 0), ReadSize(wall["size"])});
    }
    const float closetMargin = ArenaLayout::kClosetSize / 2 + kClosetWall;
    for (const Json& json : file["closets"].OptionalItems()) {
        json.AllowOnly({"at", "open"});
        const ArenaLayout::Closet closet{ReadPlace(json["at"], layout.shape, closetMargin),
                                         ReadOpening(json["open"])};
        layout.closets.push_back(closet);
        AddClosetWalls(layout.shape, closet);
    }
    for (const Json& trap : file["traps"].OptionalItems())
        layout.traps.push_back(ReadPlace(trap, layout.shape));
    for (const Json& zone : file["killZones"].OptionalItems()) {
        zone.AllowOnly({"at", "size"});
        layout.killZones.push_back({ReadPlace(zone["at"], layout.shape), ReadSize(zone["size"])});
    }
    bool hasTarget = false;
    for (const Json& figure : file["figures"].Items()) {
        figure.AllowOnly({"role", "at"});
        const Role role = ReadRole(figure["role"]);
        hasTarget = hasTarget || ArenaLayout::IsHunted(role);
        layout.figures.push_back({role, ReadPlace(figure["at"], layout.shape, 0.5f)});
    }
    if (!hasTarget) file["figures"].Fail("holds no target: give one a role of the kind empty");
    return layout;
}

} // namespace game
