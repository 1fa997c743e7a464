#include "rounds/round_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "core/flow/level_manager.h"
#include "drive/arena_entry.h"
#include "drive/arena_route.h"
#include "drive/solver.h"
#include "engine/render/camera.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"
#include "platform/random.h"

namespace rounds {
namespace {

using namespace game;

constexpr int kSteer = 1;
constexpr int kTrigger = 2;
/// Pixels of drag from where the thumb came down: most of full deflection.
constexpr float kThumbReach = 200;
/// Metres within which a player makes out a figure on the screen.
constexpr float kSightReach = 9;
/// Walls at least this high hide what is behind them from a camera over the player's shoulder; the room's
/// own walls (1.2 m) are seen over, a wardrobe's (1.9 m) are not.
constexpr float kTallWall = 1.3f;
/// Metres within which a careful player standing out the clock goes for a hunter.
constexpr float kTakeOn = 6;
/// Metres from a closet's way in at which a searcher counts it as looked into.
constexpr float kLookedInto = 1.4f;

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// Whether the segment crosses a box standing on the floor, seen from above.
bool Crosses(Vec3 from, Vec3 to, const ArenaWall& wall) {
    const Vec2 low(wall.centre.x - wall.size.x / 2, wall.centre.z - wall.size.z / 2);
    const Vec2 high(wall.centre.x + wall.size.x / 2, wall.centre.z + wall.size.z / 2);
    const Vec2 start(from.x, from.z);
    const Vec2 by = Vec2(to.x, to.z) - start;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(by[axis]) < 1e-6f) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        float a = (low[axis] - start[axis]) / by[axis];
        float b = (high[axis] - start[axis]) / by[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    return true;
}

/// A player's reading of the round, every act.
class Reader {
public:
    Reader(const Style& style, uint64_t seed, const CharacterRound& round)
        : style(style),
          random(seed * 7919 + 13),
          route(round.Layout()),
          plain(WithoutKillZones(round.Layout())) {
        for (const ArenaLayout::Closet& closet : round.Layout().closets)
            doors.push_back(closet.at + closet.open * (ArenaLayout::kClosetSize * 0.9f));
        unsearched = doors;
        random.Shuffle(unsearched);
    }

    /// The world direction to steer in now, or none to stand.
    Vec3 Decide(const CharacterRound& round, float now) {
        const CharacterArena& arena = round.Arena();
        const Vec3 at = arena.Player().object.Position();
        Look(round, at, now);
        const bool survive = round.Layout().goal == ArenaLayout::Goal::Survive;
        std::erase_if(unsearched, [&](Vec3 door) { return Flat(door, at) < kLookedInto; });

        // A hunter close enough to strike is met head on: the player's own blow is its answer.
        if (const Seen* hunter = NearestSeen(at, false); hunter && (survive || style.careful)) {
            // A careful player standing out the clock takes on what comes within a few strides.
            const float reach = survive && style.careful ? std::max(hunter->reach + 1.5f, kTakeOn)
                                                         : hunter->reach + (style.careful ? 1.5f : 0.5f);
            if (Flat(hunter->at, at) < reach || !style.careful) return Toward(at, hunter->at);
        }
        if (const Seen* target = NearestSeen(at, true)) return Toward(at, target->at);
        if (survive && style.careful) return AwayFromHunters(at);
        // Nothing in mind: look somewhere new.
        if (!wanderTo || Flat(*wanderTo, at) < 1 || now > wanderUntil) {
            if (style.careful && !unsearched.empty()) {
                std::ranges::sort(unsearched, {}, [&](Vec3 door) { return Flat(door, at); });
                wanderTo = unsearched.front();
            } else {
                wanderTo = RandomFreePoint(round.Layout());
            }
            wanderUntil = now + (style.careful ? 8.0f : 3.0f);
        }
        return Toward(at, *wanderTo);
    }

    /// Whether a straight walk between the two is clear.
    bool IsClear(Vec3 from, Vec3 to) const { return route.IsStraight(from, to); }

    /// Turns a way by the aim's error of this act.
    Vec3 WithError(Vec3 way) {
        if (glm::length(way) < 1e-4f) return way;
        const float error = Radians(random.Range(-style.aimErrorDegrees, style.aimErrorDegrees));
        return glm::angleAxis(error, Vec3(0, 1, 0)) * way;
    }

private:
    struct Seen {
        Vec3 at;
        float when = 0;
        bool hunted = false;
        float reach = 0;
    };

    void Look(const CharacterRound& round, Vec3 at, float now) {
        const CharacterArena& arena = round.Arena();
        const Camera* camera = arena.ViewCamera();
        const platform::ScreenSize screen = platform::GetScreenSize();
        for (const auto& figure : arena.Figures()) {
            const Character* character = figure.character.Get();
            if (!character || character->IsPlayer()) continue;
            if (!character->IsAlive()) {
                seen.erase(character);
                continue;
            }
            const Vec3 there = character->object.Position();
            // The role card shows the whole room; from then on a player knows what the screen shows it.
            if (now > 0 && !Sees(round, camera, screen, at, there)) continue;
            seen[character] = {there, now, ArenaLayout::IsHunted(character->GetRole()),
                               arena.ConeOf(*character).ViewDistance()};
        }
        // A beginner forgets what has left the screen; a careful player goes to where it was last seen, and
        // forgets it once there.
        const float memory = style.careful ? 12.0f : 4.0f;
        std::erase_if(seen, [&](const auto& entry) {
            const Seen& figure = entry.second;
            return now - figure.when > memory || (figure.when < now && Flat(figure.at, at) < 0.8f);
        });
    }

    static bool Sees(const CharacterRound& round, const Camera* camera, platform::ScreenSize screen, Vec3 at,
                     Vec3 there) {
        if (!camera || Flat(at, there) > kSightReach) return false;
        const Vec3 eye = camera->object.Position();
        if (glm::dot(there - eye, at - eye) <= 0) return false;
        const Vec3 pixel = camera->WorldToScreen(there + Vec3(0, 1, 0));
        if (pixel.x < 0 || pixel.y < 0 || pixel.x > static_cast<float>(screen.width) ||
            pixel.y > static_cast<float>(screen.height))
            return false;
        return std::ranges::none_of(round.Layout().shape.walls, [&](const ArenaWall& wall) {
            return wall.size.y >= kTallWall && Crosses(at + Vec3(0, 1, 0), there + Vec3(0, 1, 0), wall);
        });
    }

    const Seen* NearestSeen(Vec3 at, bool hunted) const {
        const Seen* nearest = nullptr;
        for (const auto& [character, figure] : seen) {
            if (figure.hunted != hunted) continue;
            if (!nearest || Flat(figure.at, at) < Flat(nearest->at, at)) nearest = &figure;
        }
        return nearest;
    }

    Vec3 Toward(Vec3 at, Vec3 goal) const {
        // Into a closet by its way in: the floor inside is too narrow for the ways across the room.
        for (const Vec3& door : doors) {
            if (Flat(goal, door) < ArenaLayout::kClosetSize * 1.4f && Flat(at, door) > 1.0f &&
                Flat(at, goal) > Flat(door, goal)) {
                goal = door;
                break;
            }
        }
        // Round the kill zones, and over one only where there is no way round.
        Vec3 next = route.NextStep(at, goal);
        if (next == goal && !route.IsStraight(at, goal)) next = plain.NextStep(at, goal);
        Vec3 way = next - at;
        way.y = 0;
        return glm::length(way) > 1e-3f ? glm::normalize(way) : Vec3(0);
    }

    /// To the free point, among a few drawn, that lies farthest from the hunters last seen.
    Vec3 AwayFromHunters(Vec3 at) {
        float best = -1;
        Vec3 goal = at;
        for (int draw = 0; draw < 12; ++draw) {
            const Vec3 point = at + Vec3(random.Range(-4.0f, 4.0f), 0, random.Range(-4.0f, 4.0f));
            if (!route.IsFree(point) || !route.IsStraight(at, point)) continue;
            float nearest = std::numeric_limits<float>::max();
            for (const auto& [character, figure] : seen)
                if (!figure.hunted) nearest = std::min(nearest, Flat(figure.at, point));
            if (nearest > best) {
                best = nearest;
                goal = point;
            }
        }
        return Toward(at, goal);
    }

    Vec3 RandomFreePoint(const ArenaLayout& layout) {
        for (int draw = 0; draw < 50; ++draw) {
            const Vec3 point(random.Range(-layout.shape.width / 2, layout.shape.width / 2), 0,
                             random.Range(-layout.shape.depth / 2, layout.shape.depth / 2));
            if (route.IsFree(point)) return point;
        }
        return {};
    }

    const Style& style;
    platform::Random random;
    ArenaRoute route;
    ArenaRoute plain;
    std::map<const Character*, Seen> seen;
    /// Where each closet is entered, just outside it; the ones not yet looked into.
    std::vector<Vec3> doors;
    std::vector<Vec3> unsearched;
    std::optional<Vec3> wanderTo;
    float wanderUntil = 0;
};

bool IsOver() {
    const LevelManager* level = LevelManager::Instance();
    return !CharacterRound::Instance() || (level && level->Result() != LevelResult::NotDecided);
}

} // namespace

std::vector<int> ArenaLevels() {
    std::vector<int> levels;
    for (const int level : ArenaList::Get().levels) {
        if (std::ranges::count(levels, level) == 0) levels.push_back(level);
    }
    return levels;
}

Outcome PlayRound(int place, const Style& style, uint64_t seed, int stage, const std::string& dataFolder) {
    Driver driver({.dataFolder = dataFolder, .seed = seed});
    StartInLobby(driver, {.level = stage});
    EnterArena(driver, place);
    CharacterRound& round = *CharacterRound::Instance();
    const float clock = round.Layout().seconds;
    if (style.bot) {
        const bool won = Solve(driver) == LevelResult::Win;
        const float left = CharacterRound::Instance() ? CharacterRound::Instance()->TimeLeft() : 0;
        return {.won = won, .clockShare = std::clamp(1 - left / clock, 0.0f, 1.0f)};
    }
    const int framesPerAct =
        std::max(1, static_cast<int>(std::lround(style.actSeconds * Driver::kFramesPerSecond)));
    const platform::ScreenSize screen = platform::GetScreenSize();
    const platform::ScreenPoint thumb{screen.width * 0.25f, screen.height * 0.75f};
    const platform::ScreenPoint fire{screen.width * 0.8f, screen.height * 0.7f};
    Reader reader(style, seed, round);
    // Both thumbs come down once and stay: the left one steers, the right one holds the trigger throughout,
    // as most players hold it.
    if (style.plays) {
        platform::FeedTouchDown(kSteer, thumb);
        platform::FeedTouchDown(kTrigger, fire);
        driver.RunFrames(1);
    } else if (round.Hint().IsShown()) {
        // A player who does nothing still puts the first round's controls hint away, so that its round runs.
        platform::FeedKey(platform::Key::Space);
        driver.RunFrames(1);
    }
    Vec3 lastAt(1e9f);
    int stuck = 0;
    int detour = 0;
    Vec3 detourWay(0);
    // The clock's time and a margin: a round that outlasts it has stopped counting down.
    const int mostActs = static_cast<int>((clock + 30) / style.actSeconds);
    for (int act = 0; act < mostActs && !IsOver(); ++act) {
        if (style.plays) {
            const float now = clock - round.TimeLeft();
            const Camera* camera = round.Arena().ViewCamera();
            const Vec3 at = round.Arena().Player().object.Position();
            Vec3 way = reader.WithError(reader.Decide(round, now));
            // Held against something: a player steps aside for a moment.
            stuck = Flat(at, lastAt) < 0.2f && glm::length(way) > 0 ? stuck + 1 : 0;
            lastAt = at;
            // A player held against something steps aside for a moment, where the floor is clear.
            if (stuck > 4 && detour == 0) {
                for (const float angle : {90.0f, -90.0f, 135.0f, -135.0f}) {
                    const Vec3 aside = glm::angleAxis(Radians(angle), Vec3(0, 1, 0)) * way;
                    if (!reader.IsClear(at, at + aside)) continue;
                    detour = 3;
                    detourWay = aside;
                    break;
                }
            }
            if (detour > 0) {
                --detour;
                way = detourWay;
            }
            Vec2 drag(0);
            if (camera && glm::length(way) > 0)
                drag = Vec2(camera->WorldToScreen(at + way * 0.5f)) - Vec2(camera->WorldToScreen(at));
            // A thumb brought back to where it came down stands the player still.
            if (glm::length(drag) > 1e-3f) drag = glm::normalize(drag) * kThumbReach;
            platform::FeedTouchMove(kSteer, {thumb.x + drag.x, thumb.y + drag.y});
        }
        driver.RunFrames(framesPerAct);
    }
    const LevelManager* level = LevelManager::Instance();
    const bool won = level && level->Result() == LevelResult::Win;
    const float left = CharacterRound::Instance() ? CharacterRound::Instance()->TimeLeft() : 0;
    return {.won = won, .clockShare = std::clamp(1 - left / clock, 0.0f, 1.0f)};
}

} // namespace rounds
