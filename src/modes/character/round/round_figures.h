#pragma once

#include <algorithm>
#include <unordered_map>

#include "core/prelude.h"
#include "modes/character/round/arena_layout.h"

namespace game {

class Character;
class CharacterArena;

/// What the figures of a round do by their role, and how they keep out of one another's way.
///
/// The hunted hide: each makes for a closet of its own that it can reach without passing the player, keeps
/// out of the player's cone while it runs, and stays hidden until the player comes near; cornered, it runs
/// for the open floor that lies farthest from the player and outside its cone. The hunters search: they know
/// where the player is only while their cone holds it or it is within their hearing, and otherwise go where
/// they last met it, then look about, ever nearer to where it stands as the clock runs (sooner in a round to
/// survive, so that nobody outlasts them by standing still). Knowing, a hunter comes only as close as its
/// own reach, and while the player faces it from within the player's reach it steps round to the side
/// rather than walk into the blow; it strikes whenever its cone holds the player. In a round to survive they
/// hunt as one pack: one holds the player's eye from out of its reach while the others come in behind, and
/// one that the player runs at gives way as that one does.
class RoundFigures {
public:
    /// Seconds between a figure's choices of where to go.
    static constexpr float kThinkInterval = 0.4f;
    /// Metres from the player at which the hunted leave their hiding place: the least, and what the arena's
    /// wits add to it at their highest.
    static constexpr float kLeastFleeDistance = 3;
    static constexpr float kFleeDistanceByWits = 6;
    /// Metres between the middles of two figures of the starting size, the player among them, that they keep
    /// at the least; grown figures keep their share of it times their size.
    static constexpr float kKeepApart = 0.75f;
    /// The least distance between two figures of these sizes (`Character::ScaleRatio`).
    static float KeepApartOf(float scaleA, float scaleB) { return kKeepApart * (scaleA + scaleB) / 2; }
    /// Seconds that a hunter goes on knowing where the player is once it has lost it.
    static constexpr float kMemory = 2;
    /// The share of the clock by which the hunters' search has closed in on the player.
    static constexpr float kCloseInCatch = 0.9f;
    static constexpr float kCloseInSurvive = 0.5f;

    /// The share of the player's pace that the hunted run at, by the arena's wits.
    static float HuntedPace(float wits) { return 0.6f + 0.45f * wits; }
    /// Seconds between a hunter's blows, and from its coming within reach to its first blow.
    static float HunterCooldown(float wits) { return 2.0f - 1.1f * wits; }
    static float WindUp(float wits) { return 0.8f - 0.5f * wits; }
    /// Seconds between a hunter's choices of where to go: above middling wits a sharper one answers a turn
    /// of the player's sooner, twice as soon at the highest.
    static float HunterThinkInterval(float wits) {
        return kThinkInterval * (1 - std::max(0.0f, wits - 0.5f));
    }

    RoundFigures(CharacterArena& arena, const ArenaLayout& layout);

    /// Play begins at `now` (seconds of game time): the hunters set off `headStart` seconds later.
    void Begin(float now, float headStart);
    /// One step of the figure's role; `elapsed` is the share of the round's clock that has run.
    void Act(Character& figure, float now, float elapsed);
    /// Pushes apart every two standing figures, the player among them, that have come too close.
    void KeepApart();

private:
    struct Mind {
        /// A hunter's: when it sets off.
        float awake = 0;
        float nextThink = 0;
        float nextStrike = 0;
        /// The closet that one of the hunted has chosen, so that the others hide elsewhere; -1 for none.
        int closet = -1;
        /// One of the hunted's way out, when it has no closet to make for, and until when it holds to it.
        Vec3 escape{0};
        float escapeUntil = 0;
        bool escaping = false;
        /// A hunter's: where it last met the player, and when; where it searches now.
        Vec3 lastKnown{0};
        float knownAt = -1000;
        bool lastKnownVisited = true;
        Vec3 searching{0};
        bool hasSearch = false;
        /// Whether a hunter was within reach of the player at its last step.
        bool inReach = false;
        /// Whether a hunter holds the player's eye while the others of the pack come round.
        bool lure = false;
    };

    void Flee(Character& figure, Mind& mind, float now);
    void Hunt(Character& figure, Mind& mind, float now, float elapsed);
    /// Metres from the player at which the hunted leave their hiding place, by the arena's wits.
    float FleeDistance() const;
    /// Whether a run from `from` to `to` comes within the player's reach or crosses its cone.
    bool PassesPlayer(Vec3 from, Vec3 to) const;
    /// Whether a straight run from `from` to `to` stays clear of the walls and on the floor.
    bool IsOpen(Vec3 from, Vec3 to) const;
    Vec3 SearchPoint(Vec3 around, float radius) const;
    /// Where a hunter of the pack in front of the player, on its `side` of it, goes to come round to `back`.
    Vec3 RoundTheFront(Vec3 target, Vec3 from, Vec3 facing, float side, float playerReach, Vec3 back) const;
    /// Whether a standing hunter has set off and knows where the player is.
    bool Knows(const Character& hunter, float now) const;
    /// Whether another hunter than `figure` knows where the player is.
    bool HasPartner(const Character& figure, float now) const;
    /// Whether `figure` is, or now becomes, the one of the hunters that know where the player is that holds
    /// its eye while the others come round: the nearest of them when none is.
    bool IsLure(const Character& figure, float now) const;

    CharacterArena& arena;
    const ArenaLayout& layout;
    std::unordered_map<const Character*, Mind> minds;
};

} // namespace game
