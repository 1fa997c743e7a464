#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "modes/character/arena/character_arena.h"

namespace engine {
class Json;
}

namespace game {

/// One arena of the character mode's rounds, as its level file describes it:
///
///     {"mode": "arena", "title": "Playroom", "size": [14, 14], "time": 90, "hunterPace": 1.1,
///      "player": {"role": "Police", "at": [0, -5], "viewDistance": 2.5},
///      "walls": [{"at": [-3, -1.6], "size": [0.6, 4]}, {"at": [-3, 4.1], "size": [0.6, 3.8]}],
///      "doors": [{"at": [-3, 1.3], "along": "z", "width": 1.8}],
///      "closets": [{"at": [5, 5], "open": "south"}],
///      "traps": [[2, 0]],
///      "killZones": [{"at": [-5, -5], "size": [2, 2]}],
///      "figures": [{"role": "Baby", "at": [4, 4]}, {"role": "Bat", "at": [-4, 4]}],
///      "props": [{"kind": "toyBox", "at": [0, 6.5]}, {"kind": "rug", "at": [3, -3], "turn": 90}]}
///
/// Places are [x, z] in metres from the middle of the floor, z away from the camera. The outer walls come
/// by themselves. A round of the goal "survive" is won by standing when the time ends, and needs no target.
/// A door fills a gap between walls, across it along x or z, with a wall at both its ends;
/// it is a way through for everyone. A toy (`ArenaProp`) other than a rug stands in the way as a wall does,
/// and keeps clear of the ways, traps, kill zones and starting places. The figures of a role with no weapon
/// are the player's targets, and every other figure hunts the player.
struct ArenaLayout {
    static constexpr const char* kMode = "arena";
    /// Across the floor of a closet, inside its walls, in metres.
    static constexpr float kClosetSize = 1.8f;
    /// A doorway's width unless its file says otherwise, and the least one that a figure passes.
    static constexpr float kDoorWidth = 1.8f;
    static constexpr float kNarrowestDoor = 1.5f;
    /// Metres from a mine within which a figure sets it off.
    static constexpr float kMineReach = 0.7f;

    /// What wins the round: every target down before the time ends, or the player standing when it ends.
    enum class Goal { CatchAll, Survive };

    using Closet = ArenaCloset;
    struct Zone {
        Vec3 at;
        Vec3 size;
    };
    /// A doorway, open to the navigation mesh; its two leaves swing away from whoever comes near.
    struct Door {
        Vec3 at;
        /// Whether the doorway spans along x, in a wall that runs along x; else along z.
        bool alongX = true;
        float width = kDoorWidth;
        /// Across the thinner of the walls at its ends, against whose face the open leaves lie.
        float wallThickness = 1;
    };
    struct Figure {
        Role role;
        Vec3 at;
    };

    std::string title;
    /// The room with every wall, the closets' included.
    ArenaShape shape;
    /// Seconds the quest timer gives.
    float seconds = 90;
    /// `"goal": "catch"` (when left out) or `"survive"`.
    Goal goal = Goal::CatchAll;
    /// How much faster than the stage's `aiSpeed` the hunters run here: 1 to 1.5.
    float hunterPace = 1;
    /// How shrewdly the figures play, 0 to 1 (0.5 when left out): the higher, the quicker the hunted run
    /// (from 0.6 to 0.98 of the player's pace) and the sooner they leave a closet that the player nears, and
    /// the sooner and more often the hunters strike once they are in reach (`RoundFigures`).
    float wits = 0.5f;
    /// `"player": {"viewDistance": 2.5}`: the player's cone here, in place of its role's (0: the role's).
    float playerViewDistance = 0;
    std::vector<Closet> closets;
    std::vector<Door> doors;
    std::vector<Vec3> traps;
    std::vector<Zone> killZones;
    std::vector<Figure> figures;

    /// Whether figures of the role are hunted: their kind is `empty`, with no cone to strike with.
    static bool IsHunted(Role role);
};

/// Throws ContentError naming the file and the place of the first fault.
ArenaLayout ParseArenaLayout(const Json& file);

} // namespace game
