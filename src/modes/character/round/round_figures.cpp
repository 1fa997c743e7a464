#include "modes/character/round/round_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/scene/layers.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_3d.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"

namespace game {
namespace {

/// Metres, before a hunter's growth, within which it strikes the player without seeing it.
constexpr float kHunterTouch = 0.3f;
/// Metres off a straight run within which a wall or a toy stops it.
constexpr float kRunHeight = 0.5f;
/// Degrees from where the player faces at which a hunter stands to strike it from the side.
constexpr float kFlankDegrees = 110;
/// From these wits on, a faced hunter circles outside the player's reach rather than dart in; how far round
/// it steps at a time, in degrees, and how far outside the reach it keeps, in metres.
constexpr float kWaryWits = 0.5f;
constexpr float kCircleDegrees = 50;
constexpr float kWaryMargin = 1.2f;
/// In a round to survive, metres beyond the player's reach at which the pack circles round a player who faces
/// it; the one that holds its eye keeps twice as far.
constexpr float kHoldMargin = 2.5f;
/// Metres beyond the player's reach at which a pack hunter that has no room to circle wide keeps.
constexpr float kNearMargin = 1;
/// The cosine, between the way the player runs and the way to a pack hunter, above which it runs at it.
constexpr float kRunAt = 0.8f;
/// The cosine, between where the player faces and the way to a pack hunter, below which it darts in to the
/// player's side when a wall stops it circling.
constexpr float kDartFrom = 0.5f;
/// The cosine, between where the player faces and the way to a hunter, below which it stands behind the
/// player.
constexpr float kBehind = -0.3f;
/// Degrees off the player's back from which a hunter comes in while a partner holds the player's eye.
constexpr float kBehindDegrees = 20;
/// Metres beyond the player's reach that the hunted keep from it when they run past.
constexpr float kPassingMargin = 1.5f;
/// Metres a second above which the player is heard running.
constexpr float kRunningSpeed = 1.5f;
/// Seconds that one of the hunted holds to a way out once chosen, unless the player comes across it.
constexpr float kEscapeSeconds = 2.5f;

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

Vec3 Level(Vec3 way) {
    way.y = 0;
    return glm::length(way) > 1e-4f ? glm::normalize(way) : Vec3(0);
}

/// The least distance, across the floor, from `point` to the run from `from` to `to`.
float DistanceToRun(Vec3 point, Vec3 from, Vec3 to) {
    const Vec2 p(point.x, point.z);
    const Vec2 a(from.x, from.z);
    const Vec2 by = Vec2(to.x, to.z) - a;
    const float length = glm::dot(by, by);
    const float along = length > 1e-6f ? std::clamp(glm::dot(p - a, by) / length, 0.0f, 1.0f) : 0;
    return glm::length(p - (a + by * along));
}

Vec3 Turned(Vec3 way, float degrees) {
    return glm::angleAxis(Radians(degrees), Vec3(0, 1, 0)) * way;
}

} // namespace

RoundFigures::RoundFigures(CharacterArena& arena, const ArenaLayout& layout) : arena(arena), layout(layout) {}

void RoundFigures::Begin(float now, float headStart) {
    for (const auto& figure : arena.Figures()) {
        const Character* character = figure.character.Get();
        if (!character || character->IsPlayer() || ArenaLayout::IsHunted(character->GetRole())) continue;
        Mind& mind = minds[character];
        mind.awake = mind.nextThink = mind.nextStrike = now + headStart;
    }
}

void RoundFigures::Act(Character& figure, float now, float elapsed) {
    Mind& mind = minds[&figure];
    if (ArenaLayout::IsHunted(figure.GetRole())) {
        Flee(figure, mind, now);
    } else {
        Hunt(figure, mind, now, elapsed);
    }
}

float RoundFigures::FleeDistance() const {
    return kLeastFleeDistance + kFleeDistanceByWits * layout.wits;
}

bool RoundFigures::PassesPlayer(Vec3 from, Vec3 to) const {
    const PlayerWithHealth& player = arena.Player();
    const FieldOfView& cone = arena.ConeOf(player);
    const Vec3 at = player.object.Position();
    const float reach = cone.ViewDistance();
    const float closest = DistanceToRun(at, from, to);
    // Already within reach, a run passes the player when it comes any nearer.
    if (Flat(from, at) < reach) return closest < Flat(from, at) - 0.1f || cone.IsInRange(to, 0.3f);
    return closest < reach + kPassingMargin || cone.IsInRange(to, 0.3f);
}

bool RoundFigures::IsOpen(Vec3 from, Vec3 to) const {
    const std::optional<Vec3> floor = Navigation::SamplePosition(to, 0.3f);
    if (!floor || Flat(*floor, to) > 0.2f) return false;
    const Vec3 by = Vec3(to.x - from.x, 0, to.z - from.z);
    const float length = glm::length(by);
    if (length < 1e-3f) return true;
    const Ray ray{from + Vec3(0, kRunHeight, 0), by / length};
    return !Physics3D::Raycast(ray, length + 0.3f, MaskOf(layers::kDefault), QueryTriggers::Ignore);
}

void RoundFigures::Flee(Character& figure, Mind& mind, float now) {
    if (now < mind.nextThink) return;
    mind.nextThink = now + kThinkInterval;
    if (!figure.CanMove()) return;
    const Vec3 player = arena.Player().object.Position();
    const Vec3 at = figure.object.Position();
    const float near = Flat(player, at);
    const std::vector<ArenaLayout::Closet>& closets = layout.closets;
    const int count = static_cast<int>(closets.size());
    NavAgent& agent = figure.NavMeshAgent();
    // Hidden, it stays until the player comes near, and then slips out only if the way out does not pass
    // the player: else it keeps still at the back and hopes.
    if (mind.closet >= 0 && mind.closet < count &&
        Flat(closets[mind.closet].at, at) < ArenaLayout::kClosetSize * 0.75f) {
        const ArenaLayout::Closet& closet = closets[mind.closet];
        if (near >= FleeDistance() ||
            PassesPlayer(at, closet.at + closet.open * ArenaLayout::kClosetSize * 1.5f))
            return;
    }
    const auto taken = [&](int closet) {
        return std::ranges::any_of(minds, [&](const auto& other) {
            return other.first != &figure && other.second.closet == closet && other.first->IsAlive();
        });
    };
    // A closet of its own, the farthest from the player that it can reach without passing the player; the
    // one already chosen is kept unless another is much farther.
    int best = -1;
    float bestScore = -std::numeric_limits<float>::max();
    for (int index = 0; index < count; ++index) {
        const ArenaLayout::Closet& closet = closets[index];
        const bool isHere = Flat(closet.at, at) < ArenaLayout::kClosetSize;
        if (taken(index) || (isHere && near < FleeDistance()) || (!isHere && PassesPlayer(at, closet.at)))
            continue;
        // Far from the player, and not across the room: a long run is a long time in view.
        const float score =
            Flat(closet.at, player) - 0.5f * Flat(closet.at, at) + (index == mind.closet ? 2.0f : 0.0f);
        if (score > bestScore) {
            bestScore = score;
            best = index;
        }
    }
    if (best >= 0) {
        mind.closet = best;
        mind.escaping = false;
        const ArenaLayout::Closet& closet = closets[best];
        // A closet too small for the mesh to reach into is hidden in at its door.
        if (!agent.SetDestination(closet.at))
            agent.SetDestination(closet.at + closet.open * ArenaLayout::kClosetSize);
        return;
    }
    mind.closet = -1;
    // No closet to be had: the open floor farthest from the player, out of its sight and its cone, near at
    // hand or across a doorway, held to for a while once chosen. Far from the player, where it stands will
    // do.
    const FieldOfView& cone = arena.ConeOf(arena.Player());
    const auto score = [&](Vec3 point) {
        return Flat(point, player) + (IsOpen(player, point) ? 0.0f : 3.0f) -
               (PassesPlayer(at, point) ? 4.0f : 0.0f) - (cone.IsInRange(point, 0.3f) ? 4.0f : 0.0f);
    };
    // A closet is a dead end: with the player near, it never stays in one.
    const bool inCloset = std::ranges::any_of(closets, [&](const ArenaLayout::Closet& closet) {
        return Flat(closet.at, at) < ArenaLayout::kClosetSize * 0.75f;
    });
    if (mind.escaping && now < mind.escapeUntil && Flat(at, mind.escape) > 0.8f &&
        !PassesPlayer(at, mind.escape))
        return;
    float bestRun = inCloset ? -std::numeric_limits<float>::max() : score(at) + 0.5f;
    Vec3 goal = at;
    if (!inCloset && near > FleeDistance() * 2 && bestRun > near + 2) return;
    const auto consider = [&](Vec3 point) {
        if (const float value = score(point); value > bestRun) {
            bestRun = value;
            goal = point;
        }
    };
    for (int step = 0; step < 16; ++step) {
        for (const float length : {3.0f, 1.6f}) {
            const Vec3 point = at + Turned(Vec3(0, 0, 1), static_cast<float>(step) * 22.5f) * length;
            if (IsOpen(at, point)) consider(point);
        }
    }
    // Through a doorway, to the far side of it from the player.
    for (const ArenaLayout::Door& door : layout.doors) {
        const Vec3 across = door.alongX ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
        for (const float side : {-1.5f, 1.5f}) {
            const Vec3 point = door.at + across * side;
            if (Flat(point, at) < 10 && Navigation::SamplePosition(point, 0.3f)) consider(point);
        }
    }
    mind.escaping = goal != at;
    mind.escape = goal;
    mind.escapeUntil = now + kEscapeSeconds;
    agent.SetDestination(goal);
}

Vec3 RoundFigures::SearchPoint(Vec3 around, float radius) const {
    platform::Random& random = platform::Random::Shared();
    const float halfWidth = layout.shape.width / 2 - 0.6f;
    const float halfDepth = layout.shape.depth / 2 - 0.6f;
    for (int draw = 0; draw < 20; ++draw) {
        Vec3 point = around + Turned(Vec3(0, 0, 1), random.Range(0.0f, 360.0f)) * random.Range(0.0f, radius);
        point.x = std::clamp(point.x, -halfWidth, halfWidth);
        point.z = std::clamp(point.z, -halfDepth, halfDepth);
        if (const std::optional<Vec3> floor = Navigation::SamplePosition(point, 1)) return *floor;
    }
    return around;
}

void RoundFigures::Hunt(Character& figure, Mind& mind, float now, float elapsed) {
    PlayerWithHealth& player = arena.Player();
    if (!player.IsAlive() || now < mind.awake) return;
    const Vec3 at = figure.object.Position();
    const Vec3 target = player.object.Position();
    const FieldOfView& cone = arena.ConeOf(figure);
    const std::vector<Ref<Character>>& seen = cone.Characters();
    const bool sees =
        std::any_of(seen.begin(), seen.end(), [&](const Ref<Character>& c) { return c.Get() == &player; });
    // A running player is heard twice as far off as one who stands or creeps.
    const NavAgent* steps = player.StoredNavMeshAgent();
    const bool running = steps && glm::length(steps->Velocity()) > kRunningSpeed;
    const float hearing = figure.HearingRadius() * (running ? 2.0f : 1.0f);
    if (sees || Flat(at, target) <= hearing) {
        // Meeting the player after losing it, it acts on it at once.
        if (now - mind.knownAt >= kMemory) mind.nextThink = now;
        mind.lastKnown = target;
        mind.knownAt = now;
        mind.lastKnownVisited = false;
    }
    // To survive, the pack hunts together: what one hunter knows of the player, the others awake know too.
    if (layout.goal == ArenaLayout::Goal::Survive && now - mind.knownAt >= kMemory &&
        HasPartner(figure, now)) {
        mind.nextThink = now;
        mind.lastKnown = target;
        mind.knownAt = now;
        mind.lastKnownVisited = false;
    }
    const bool knows = now - mind.knownAt < kMemory;
    NavAgent& agent = figure.NavMeshAgent();
    const float reach = cone.ViewDistance();
    if (now >= mind.nextThink && figure.CanMove()) {
        mind.nextThink = now + HunterThinkInterval(layout.wits);
        if (knows) {
            const FieldOfView& playerCone = arena.ConeOf(player);
            const float playerReach = playerCone.ViewDistance();
            Vec3 from = Level(at - target);
            if (glm::length(from) == 0) from = Level(figure.object.Rotation() * Vec3(0, 0, -1));
            const Vec3 facing = Level(player.object.Rotation() * Vec3(0, 0, 1));
            // Faced from within the player's reach, it steps round to the player's side rather than walk into
            // the blow; a hunter that reaches farther than the player comes only as near as its own reach.
            const bool faced =
                Flat(at, target) < playerReach + 1.5f && playerCone.IsInRangeIgnoreDistance(at, 0.4f);
            const bool survive = layout.goal == ArenaLayout::Goal::Survive;
            Vec3 goal;
            if (survive && HasPartner(figure, now)) {
                // To survive, the pack splits: one hunter holds the player's eye from out of its reach, and
                // the others circle wide round it and come in at its back.
                const float side = glm::cross(facing, from).y >= 0 ? 1.0f : -1.0f;
                mind.lure = IsLure(figure, now);
                const float inside = std::max(reach * 0.6f, 0.9f);
                // Behind it, or beside it where the player stands with its back to a wall.
                Vec3 back = target + Turned(-facing, side * kBehindDegrees) * inside;
                if (!IsOpen(target, back)) back = target + Turned(facing, side * kFlankDegrees) * inside;
                // One that the player runs at from out of its reach gives way as the lure does, drawing it on
                // while the others come in behind it.
                const bool runAt = steps && running && Flat(at, target) > playerReach &&
                                   glm::dot(Level(steps->Velocity()), from) > kRunAt;
                if (mind.lure || runAt) {
                    // Come at, it gives way, and keeps well ahead of the blow.
                    goal = target + from * (playerReach + kHoldMargin * 2);
                } else if (!IsOpen(target, back)) {
                    // Hemmed in on both, the player is come at straight.
                    goal = target + from * std::min(Flat(at, target), inside);
                } else if (glm::dot(from, facing) > kBehind) {
                    goal = RoundTheFront(target, from, facing, side, playerReach, back);
                } else {
                    goal = back;
                }
            } else if (reach > playerReach + 1) {
                // It comes no nearer than it need, but does not back away either.
                goal = target + from * std::min(Flat(at, target), reach * 0.8f);
            } else if (faced) {
                const float side = glm::cross(facing, from).y >= 0 ? 1.0f : -1.0f;
                // A wary hunter keeps out of the player's reach while it is faced, circling towards the
                // player's back; the others dart round to the side at once.
                goal = layout.wits >= kWaryWits
                           ? target + Turned(from, side * kCircleDegrees) * (playerReach + kWaryMargin)
                           : target + Turned(facing, side * kFlankDegrees) * std::max(reach * 0.7f, 1.0f);
            } else {
                goal = target + from * std::min(Flat(at, target), std::max(reach * 0.6f, 0.9f));
            }
            agent.SetDestination(goal);
        } else {
            if (!mind.lastKnownVisited && Flat(at, mind.lastKnown) < 1) mind.lastKnownVisited = true;
            if (!mind.lastKnownVisited) {
                agent.SetDestination(mind.lastKnown);
            } else {
                // The search closes in on where the player stands as the clock runs.
                const float closeIn =
                    layout.goal == ArenaLayout::Goal::Survive ? kCloseInSurvive : kCloseInCatch;
                const float room = std::max(layout.shape.width, layout.shape.depth);
                const float radius = std::max(1.5f, room * (1 - elapsed / closeIn));
                if (!mind.hasSearch || Flat(at, mind.searching) < 1 || !agent.HasPath()) {
                    mind.searching = SearchPoint(target, radius);
                    mind.hasSearch = true;
                }
                agent.SetDestination(mind.searching);
            }
        }
    }
    // Near enough to strike, it turns to the player, and gives it a moment to see the blow coming.
    const bool close = knows && Flat(at, target) <= reach + 0.5f;
    if (close && !mind.inReach) mind.nextStrike = std::max(mind.nextStrike, now + WindUp(layout.wits));
    mind.inReach = close;
    agent.SetUpdateRotation(!close);
    if (const Vec3 toward = Level(target - at); close && figure.CanMove() && glm::length(toward) > 0)
        figure.object.SetRotation(LookAlong(toward));
    if (now < mind.nextStrike) return;
    // Pressed against the player its cone's rays start inside the player's body and never meet it, so a
    // hunter that close strikes as surely as one that sees the player.
    const bool touching = Flat(at, target) <= kHunterTouch * figure.ScaleRatio();
    if (!touching && !sees) return;
    mind.nextStrike = now + HunterCooldown(layout.wits);
    if (Animator* animator = figure.AliveAnimator()) animator->SetTrigger(EnumName(CharacterAction::Attack));
    figure.Kill(player);
}

Vec3 RoundFigures::RoundTheFront(Vec3 target, Vec3 from, Vec3 facing, float side, float playerReach,
                                 Vec3 back) const {
    // It circles wide, out of the blow, in shorter steps and nearer where a wall is in the way.
    for (const float degrees : {kCircleDegrees, kCircleDegrees / 2}) {
        for (const float margin : {kHoldMargin, kNearMargin}) {
            const Vec3 round = target + Turned(from, side * degrees) * (playerReach + margin);
            if (IsOpen(target, round)) return round;
        }
    }
    // No way round: from the player's side it darts in, and from before its eyes it waits out of reach.
    if (glm::dot(from, facing) < kDartFrom) return back;
    return target + from * (playerReach + kNearMargin);
}

bool RoundFigures::Knows(const Character& hunter, float now) const {
    const auto mind = minds.find(&hunter);
    return mind != minds.end() && hunter.IsAlive() && !hunter.IsPlayer() &&
           !ArenaLayout::IsHunted(hunter.GetRole()) && now >= mind->second.awake &&
           now - mind->second.knownAt < kMemory;
}

bool RoundFigures::HasPartner(const Character& figure, float now) const {
    return std::ranges::any_of(
        minds, [&](const auto& other) { return other.first != &figure && Knows(*other.first, now); });
}

bool RoundFigures::IsLure(const Character& figure, float now) const {
    // The lure stays the lure while it knows where the player is; with none, the nearest becomes it.
    const Vec3 player = arena.Player().object.Position();
    const float mine = Flat(figure.object.Position(), player);
    const bool was = minds.at(&figure).lure;
    return std::ranges::none_of(minds, [&](const auto& other) {
        if (other.first == &figure || !Knows(*other.first, now)) return false;
        if (other.second.lure) return !was;
        return !was && Flat(other.first->object.Position(), player) < mine;
    });
}

void RoundFigures::KeepApart() {
    std::vector<Character*> standing;
    for (const auto& figure : arena.Figures()) {
        Character* character = figure.character.Get();
        if (character && character->IsAlive()) standing.push_back(character);
    }
    std::vector<Vec3> push(standing.size(), Vec3(0));
    for (size_t a = 0; a < standing.size(); ++a) {
        for (size_t b = a + 1; b < standing.size(); ++b) {
            const Vec3 by = standing[b]->object.Position() - standing[a]->object.Position();
            const float apart = glm::length(Vec2(by.x, by.z));
            const float least = KeepApartOf(standing[a]->ScaleRatio(), standing[b]->ScaleRatio());
            if (apart >= least) continue;
            const Vec3 away = apart > 1e-4f ? Vec3(by.x, 0, by.z) / apart : Vec3(1, 0, 0);
            const Vec3 half = away * (least - apart) / 2.0f;
            push[a] -= half;
            push[b] += half;
        }
    }
    for (size_t index = 0; index < standing.size(); ++index) {
        if (glm::length(push[index]) < 1e-4f) continue;
        Object& body = standing[index]->object;
        const Vec3 wanted = body.Position() + push[index];
        // Only onto the floor, so that nobody is pushed into a wall.
        if (const std::optional<Vec3> floor = Navigation::SamplePosition(wanted, 0.2f))
            body.SetPosition({floor->x, body.Position().y, floor->z});
    }
}

} // namespace game
