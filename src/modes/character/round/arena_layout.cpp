#include "modes/character/round/arena_layout.h"

#include <algorithm>
#include <cmath>

#include "core/player/player_data_manager.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "engine/assets/json.h"
#include "modes/character/roles/role_data.h"

namespace game {
namespace {

constexpr float kWallHeight = 1.2f;
constexpr float kClosetWall = 0.15f;
/// A closet is a wardrobe that a figure steps into, taller than the figure.
constexpr float kClosetHeight = 1.9f;
/// In front of a closet's way out, where a toy would shut the figures out of it.
constexpr float kClosetApproach = 1.2f;
/// How far a figure starts from a mine: twice the mine's reach and a little more, so that a step or two
/// at the start sets none off.
constexpr float kMineClearance = 1.5f;
/// From a figure's middle to its side: its character controller's radius.
constexpr float kFigureRadius = 0.3f;
/// From a mine's middle to its rim.
constexpr float kMineRadius = 0.35f;
/// A figure needs its own width and a little more to step off its place at the start.
const Vec3 kStartRoom(1.2f, 0, 1.2f);
/// A footprint may touch a wall: only a centimetre inside it counts.
constexpr float kTouch = 0.01f;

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
            alongX ? Vec3(span, kClosetHeight, kClosetWall) : Vec3(kClosetWall, kClosetHeight, span);
        shape.walls.push_back({closet.at + side * half + Vec3(0, kClosetHeight / 2, 0), size, true});
    }
}

/// The wall whose footprint holds the point on the floor, or null.
const ArenaWall* WallAt(const ArenaShape& shape, float x, float z) {
    const auto wall = std::ranges::find_if(shape.walls, [&](const ArenaWall& each) {
        return std::abs(x - each.centre.x) <= each.size.x / 2 &&
               std::abs(z - each.centre.z) <= each.size.z / 2;
    });
    return wall == shape.walls.end() ? nullptr : &*wall;
}

/// The first wall that a box on the floor, centred at `at`, overlaps, or null.
const ArenaWall* WallMet(const ArenaShape& shape, Vec3 at, Vec2 half) {
    const auto wall = std::ranges::find_if(shape.walls, [&](const ArenaWall& each) {
        return std::abs(at.x - each.centre.x) < half.x + each.size.x / 2 &&
               std::abs(at.z - each.centre.z) < half.y + each.size.z / 2;
    });
    return wall == shape.walls.end() ? nullptr : &*wall;
}

bool MeetsWall(const ArenaShape& shape, Vec3 at, Vec2 half) {
    return WallMet(shape, at, half) != nullptr;
}

/// Fails when a box on the floor overlaps a wall, naming the wall by its middle.
void KeepOutOfWalls(const Json& at, const ArenaShape& shape, Vec3 place, Vec2 half, std::string_view what) {
    if (const ArenaWall* wall = WallMet(shape, place, half))
        at.Fail(fmt::format("{} in the {} at [{}, {}]", what, wall->closet ? "closet wall" : "wall",
                            wall->centre.x, wall->centre.z));
}

/// Whether two boxes on the floor, given by their middles and sizes, overlap.
bool Overlap(Vec3 a, Vec3 aSize, Vec3 b, Vec3 bSize) {
    return std::abs(a.x - b.x) < (aSize.x + bSize.x) / 2 && std::abs(a.z - b.z) < (aSize.z + bSize.z) / 2;
}

/// A toy lies wholly on the floor; a solid one keeps out of walls, doorways, closets and their ways in,
/// traps, kill zones and every figure's place at the start. Checked once all of those are read.
ArenaProp ReadProp(const Json& json, ArenaLayout& layout) {
    json.AllowOnly({"kind", "at", "turn"});
    const std::optional<PropKind> kind = ArenaProp::Named(json["kind"].String());
    if (!kind) json["kind"].Fail("must be one of " + ArenaProp::Names());
    const int turn = json["turn"].Int(0);
    if (turn != 0 && turn != 90 && turn != 180 && turn != 270) json["turn"].Fail("must be 0, 90, 180 or 270");
    const ArenaShape& shape = layout.shape;
    ArenaProp prop{*kind, ReadPlace(json["at"], shape), turn};
    const Vec3 size = prop.Size();
    if (std::abs(prop.at.x) > (shape.width - size.x) / 2 || std::abs(prop.at.z) > (shape.depth - size.z) / 2)
        json["at"].Fail("does not lie wholly on the floor");
    if (!prop.IsSolid()) return prop;

    const auto fail = [&](const std::string& what) { json["at"].Fail("stands " + what); };
    if (MeetsWall(shape, prop.at, Vec2(size.x, size.z) / 2.0f - kTouch)) fail("in a wall or another toy");
    for (const ArenaLayout::Door& door : layout.doors) {
        const Vec3 way = door.alongX ? Vec3(door.width, 0, 2) : Vec3(2, 0, door.width);
        if (Overlap(prop.at, size, door.at, way)) fail("in a doorway");
    }
    for (const ArenaLayout::Closet& closet : layout.closets) {
        const float across = ArenaLayout::kClosetSize;
        const Vec3 front = closet.at + closet.open * (across + kClosetApproach) / 2.0f;
        const Vec3 way =
            closet.open.x != 0 ? Vec3(kClosetApproach, 0, across) : Vec3(across, 0, kClosetApproach);
        if (Overlap(prop.at, size, front, way)) fail("in the way into a closet");
    }
    for (const Vec3 trap : layout.traps) {
        if (Overlap(prop.at, size, trap, Vec3(1))) fail("on a trap");
    }
    for (const ArenaLayout::Zone& zone : layout.killZones) {
        if (Overlap(prop.at, size, zone.at, zone.size)) fail("on a kill zone");
    }
    if (Overlap(prop.at, size, shape.playerAt, kStartRoom)) fail("on the player's place");
    for (const ArenaLayout::Figure& figure : layout.figures) {
        if (Overlap(prop.at, size, figure.at, kStartRoom)) fail("on a figure's place");
    }
    return prop;
}

/// Where a figure or the player starts: out of the walls and the kill zones, on which it would be stuck or
/// struck before it moved.
void CheckStart(const Json& at, Vec3 place, const ArenaLayout& layout) {
    KeepOutOfWalls(at, layout.shape, place, Vec2(kFigureRadius - kTouch), "stands");
    const Vec3 body(2 * kFigureRadius - kTouch);
    for (const ArenaLayout::Zone& zone : layout.killZones) {
        if (Overlap(place, body, zone.at, zone.size))
            at.Fail(fmt::format("stands on the kill zone at [{}, {}]", zone.at.x, zone.at.z));
    }
}

/// A door must close a gap: free across its width, with walls at both its ends.
ArenaLayout::Door ReadDoor(const Json& json, const ArenaShape& shape) {
    json.AllowOnly({"at", "along", "width"});
    ArenaLayout::Door door{ReadPlace(json["at"], shape)};
    const std::string along = json["along"].String();
    if (along != "x" && along != "z") json["along"].Fail("must be x or z");
    door.alongX = along == "x";
    door.width = json["width"].Float(ArenaLayout::kDoorWidth);
    if (door.width < ArenaLayout::kNarrowestDoor || door.width > 4)
        json["width"].Fail(fmt::format("must be {} to 4 m", ArenaLayout::kNarrowestDoor));
    const Vec3 step = door.alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    // The jambs may touch the walls; a hand's breadth in, the doorway must be free.
    const float inner = door.width / 2 - 0.05f;
    if (MeetsWall(shape, door.at, door.alongX ? Vec2(inner, 0.1f) : Vec2(0.1f, inner)))
        json["at"].Fail("is blocked by a wall");
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 jamb = door.at + step * side * (door.width / 2 + 0.1f);
        const ArenaWall* wall = WallAt(shape, jamb.x, jamb.z);
        if (!wall)
            json["at"].Fail(fmt::format("must stand in a gap of walls: no wall meets its end at [{}, {}]",
                                        jamb.x, jamb.z));
        door.wallThickness = std::min(door.wallThickness, door.alongX ? wall->size.z : wall->size.x);
    }
    return door;
}

} // namespace

bool ArenaLayout::IsHunted(Role role) {
    const RoleEntry* entry = RoleTable::Find(role);
    return entry && std::dynamic_pointer_cast<const EmptyData>(entry->data) != nullptr;
}

ArenaLayout ParseArenaLayout(const Json& file) {
    file.AllowOnly({"mode", "title", "size", "time", "goal", "hunterPace", "wits", "player", "walls", "doors",
                    "closets", "traps", "killZones", "figures", "props"});
    ArenaLayout layout;
    layout.title = file["title"].String("");
    const Vec3 size = ReadSize(file["size"]);
    if (size.x < 6 || size.z < 6) file["size"].Fail("must be at least 6 m each way");
    layout.shape.width = size.x;
    layout.shape.depth = size.z;
    layout.shape.walls = ArenaShape::OuterWalls(size.x, size.z);
    layout.seconds = file["time"].Float();
    if (layout.seconds <= 0) file["time"].Fail("must be above 0 seconds");
    const std::string goal = file["goal"].String("catch");
    if (goal != "catch" && goal != "survive") file["goal"].Fail("must be catch or survive");
    layout.goal = goal == "survive" ? ArenaLayout::Goal::Survive : ArenaLayout::Goal::CatchAll;
    layout.hunterPace = file["hunterPace"].Float(1);
    if (layout.hunterPace < 1 || layout.hunterPace > 1.5) file["hunterPace"].Fail("must be 1 to 1.5");
    layout.wits = file["wits"].Float(0.5f);
    if (layout.wits < 0 || layout.wits > 1) file["wits"].Fail("must be 0 to 1");

    const Json& player = file["player"];
    player.AllowOnly({"role", "at", "viewDistance"});
    layout.shape.playerRole = ReadRole(player["role"]);
    if (ArenaLayout::IsHunted(layout.shape.playerRole)) player["role"].Fail("has no cone to hunt with");
    layout.shape.playerAt = ReadPlace(player["at"], layout.shape, 0.5f);
    layout.playerViewDistance = player["viewDistance"].Float(0);
    if (player.Has("viewDistance") && layout.playerViewDistance <= 0)
        player["viewDistance"].Fail("must be above 0 metres");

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
        // Its own walls come next; it may stand against another wall or closet, not in one.
        KeepOutOfWalls(json["at"], layout.shape, closet.at, Vec2(closetMargin - kTouch), "stands");
        layout.closets.push_back(closet);
        layout.shape.closets.push_back(closet);
        AddClosetWalls(layout.shape, closet);
    }
    // After every wall, the closets' included, since a door may stand beside a closet.
    for (const Json& door : file["doors"].OptionalItems())
        layout.doors.push_back(ReadDoor(door, layout.shape));
    for (const Json& trap : file["traps"].OptionalItems()) {
        layout.traps.push_back(ReadPlace(trap, layout.shape));
        if (MeetsWall(layout.shape, layout.traps.back(), Vec2(kMineRadius - kTouch)))
            trap.Fail("lies in a wall");
    }
    for (const Json& zone : file["killZones"].OptionalItems()) {
        zone.AllowOnly({"at", "size"});
        layout.killZones.push_back({ReadPlace(zone["at"], layout.shape), ReadSize(zone["size"])});
    }
    const Vec3 playerAt = layout.shape.playerAt;
    CheckStart(player["at"], playerAt, layout);
    // The mines are the player's own and never go off under it, but the hunted that come for it would.
    for (const Vec3 trap : layout.traps) {
        if (std::hypot(playerAt.x - trap.x, playerAt.z - trap.z) < ArenaLayout::kMineReach)
            player["at"].Fail(fmt::format("stands on the mine at [{}, {}]", trap.x, trap.z));
    }
    bool hasTarget = false;
    bool hasHunter = false;
    for (const Json& figure : file["figures"].Items()) {
        figure.AllowOnly({"role", "at"});
        const Role role = ReadRole(figure["role"]);
        hasTarget = hasTarget || ArenaLayout::IsHunted(role);
        hasHunter = hasHunter || !ArenaLayout::IsHunted(role);
        const ArenaLayout::Figure placed{role, ReadPlace(figure["at"], layout.shape, 0.5f)};
        CheckStart(figure["at"], placed.at, layout);
        // Each needs its own width and a little more to step off its place, as toys leave them.
        if (Overlap(placed.at, kStartRoom, playerAt, kStartRoom))
            figure["at"].Fail("stands on the player's place");
        // A mine goes off under any figure in its reach, so one that starts beside it is gone at the start.
        for (const Vec3 trap : layout.traps) {
            const Vec3 apart = placed.at - trap;
            if (std::hypot(apart.x, apart.z) < kMineClearance) figure["at"].Fail("starts beside a mine");
        }
        layout.figures.push_back(placed);
    }
    // Every place of the round has its row on the end board and its prize.
    const DataRewardLeaderBoard& prizes = PlayerDataManager::DataRewardLeaderBoard();
    if (layout.figures.size() + 1 > prizes.ListRewardGolds.size())
        file["figures"].Fail(fmt::format("makes {} places with the player, and {} has prizes for {}",
                                         layout.figures.size() + 1, DataRewardLeaderBoard::kFile,
                                         prizes.ListRewardGolds.size()));
    if (layout.goal == ArenaLayout::Goal::CatchAll && !hasTarget)
        file["figures"].Fail("holds no target: give one a role of the kind empty");
    if (layout.goal == ArenaLayout::Goal::Survive && !hasHunter)
        file["figures"].Fail("holds no hunter to survive: give one a role with a weapon");
    // Last, since a toy keeps out of everything else.
    for (const Json& json : file["props"].OptionalItems()) {
        const ArenaProp prop = ReadProp(json, layout);
        layout.shape.props.push_back(prop);
        if (prop.IsSolid()) {
            const Vec3 size = prop.Size();
            layout.shape.walls.push_back({prop.at + Vec3(0, size.y / 2, 0), size, false, true});
        }
    }
    return layout;
}

} // namespace game
