// Wins a character-mode round as a player would: one thumb on the left half steers towards the nearest
// target, the other holds the trigger on the right half.

#include "drive/solver.h"
#include "drive/ui_search.h"
#include "engine/render/camera.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"

namespace game {
namespace {

constexpr int kSteer = 1;
constexpr int kTrigger = 2;
/// Pixels of drag: most of full deflection.
constexpr float kThumbReach = 200;
/// Frames between two readings of the room.
constexpr int kStep = 6;
/// Steps in which the round's clock may stand still, as it does while the game waits for the network, before
/// the solver gives up: fifteen seconds.
constexpr int kPatientSteps = 15 * 60 / kStep;

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// The nearest target standing, or nothing.
const Character* NearestTarget(const CharacterRound& round, Vec3 from) {
    const Character* nearest = nullptr;
    for (const auto& figure : round.Arena().Figures()) {
        const Character* character = figure.character.Get();
        if (!character || !character->IsAlive() || !ArenaLayout::IsHunted(character->GetRole())) continue;
        if (!nearest || Flat(character->object.Position(), from) < Flat(nearest->object.Position(), from))
            nearest = character;
    }
    return nearest;
}

/// Where to head for the target: a closet's door first when the target hides in it.
Vec3 Waypoint(const CharacterRound& round, Vec3 from, Vec3 target) {
    for (const ArenaLayout::Closet& closet : round.Layout().closets) {
        if (Flat(closet.at, target) > ArenaLayout::kClosetSize) continue;
        const Vec3 door = closet.at + closet.open * 2.0f;
        const bool isInside = glm::dot(from - closet.at, closet.open) > 0.3f && Flat(from, closet.at) < 2.2f;
        if (!isInside) return door;
    }
    return target;
}

} // namespace

bool SolveArena(const SolverHand& hand) {
    CharacterRound* round = CharacterRound::Instance();
    if (!round) return false;
    Driver& driver = hand.Fingers();
    const platform::ScreenSize screen = platform::GetScreenSize();
    const platform::ScreenPoint thumb{screen.width * 0.25f, screen.height * 0.75f};
    const platform::ScreenPoint fire{screen.width * 0.8f, screen.height * 0.7f};
    platform::FeedTouchDown(kSteer, thumb);
    platform::FeedTouchDown(kTrigger, fire);
    driver.RunFrames(1);
    const auto letGo = [&] {
        platform::FeedTouchUp(kSteer, thumb);
        platform::FeedTouchUp(kTrigger, fire);
        driver.RunFrames(1);
    };
    Vec3 lastAt(1e9f);
    int stuck = 0;
    int detour = 0;
    float lastTimeLeft = -1;
    int stillSteps = 0;
    while (hand.WaitFor([] { return true; }, "the round")) {
        CharacterRound* now = CharacterRound::Instance();
        const Camera* camera = now ? now->Arena().ViewCamera() : nullptr;
        if (!now || !camera) break;
        stillSteps = now->TimeLeft() == lastTimeLeft ? stillSteps + 1 : 0;
        lastTimeLeft = now->TimeLeft();
        if (stillSteps > kPatientSteps) {
            letGo();
            throw DriverError("the round's time stands still; " + DescribeScreen());
        }
        const Vec3 at = now->Arena().Player().object.Position();
        const Character* target = NearestTarget(*now, at);
        if (!target) {
            driver.RunFrames(kStep);
            continue;
        }
        const Vec3 goal = Waypoint(*now, at, target->object.Position());
        Vec2 way = Vec2(camera->WorldToScreen(goal)) - Vec2(camera->WorldToScreen(at));
        // Walking into a wall: go along it for a while.
        stuck = Flat(at, lastAt) < 0.05f ? stuck + 1 : 0;
        lastAt = at;
        if (stuck > 4) detour = 20;
        if (detour > 0) {
            --detour;
            way = Vec2(-way.y, way.x);
        }
        if (glm::length(way) > 1e-3f) way = glm::normalize(way) * kThumbReach;
        platform::FeedTouchMove(kSteer, {thumb.x + way.x, thumb.y + way.y});
        driver.RunFrames(kStep);
    }
    letGo();
    return true;
}

} // namespace game
