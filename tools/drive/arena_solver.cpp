// Wins a character-mode round as a player would: one thumb on the left half steers, along a way round the
// walls and the kill zones, towards the nearest target or at a hunter that comes close; the other holds
// the trigger on the right half.

#include <limits>

#include "drive/arena_route.h"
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
/// Metres within which a hunter is turned on: about the reach of the player's cone.
constexpr float kThreat = 5.5f;

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// The nearest standing figure that is hunted, or that hunts within `reach` in a straight walk, or nothing.
const Character* Nearest(const CharacterRound& round, const ArenaRoute& route, Vec3 from, bool hunted,
                         float reach = 0) {
    const Character* nearest = nullptr;
    for (const auto& figure : round.Arena().Figures()) {
        const Character* character = figure.character.Get();
        if (!character || character->IsPlayer() || !character->IsAlive() ||
            ArenaLayout::IsHunted(character->GetRole()) != hunted)
            continue;
        const Vec3 at = character->object.Position();
        const bool anywhere = reach == std::numeric_limits<float>::max();
        if (!hunted && !anywhere && (Flat(at, from) > reach || !route.IsStraight(from, at))) continue;
        if (!nearest || Flat(at, from) < Flat(nearest->object.Position(), from)) nearest = character;
    }
    return nearest;
}

/// The ways across the floor: round the kill zones where that leads somewhere, and else over them, as a
/// floor cut in two by one is crossed.
struct Ways {
    explicit Ways(const ArenaLayout& layout) : wide(layout), narrow(WithoutKillZones(layout)) {}

    Vec3 Step(Vec3 from, Vec3 to) const {
        return wide.Reaches(from, to) ? wide.NextStep(from, to) : narrow.NextStep(from, to);
    }

    ArenaRoute wide;
    ArenaRoute narrow;
};

/// The nearest standing figure of either side that a way leads to, while the freeze holds them all.
const Character* NearestFrozen(const CharacterRound& round, const Ways& ways, Vec3 from) {
    const Character* nearest = nullptr;
    for (const auto& figure : round.Arena().Figures()) {
        const Character* character = figure.character.Get();
        if (!character || character->IsPlayer() || !character->IsAlive() || !character->IsFreeze() ||
            !ways.narrow.Reaches(from, character->object.Position()))
            continue;
        if (!nearest || Flat(character->object.Position(), from) < Flat(nearest->object.Position(), from))
            nearest = character;
    }
    return nearest;
}

/// Where the player heads for now. While the figures are frozen, whichever stands nearest, the hunters
/// among them, so that fewer are left when they thaw. Else a hunter in reach first, since it strikes from
/// afar, then a target, and with no target left to catch (a round to survive), the hunters wherever they
/// are.
Vec3 Aim(const CharacterRound& round, const Ways& ways, Vec3 at) {
    if (const Character* frozen = NearestFrozen(round, ways, at))
        return ways.Step(at, frozen->object.Position());
    if (const Character* hunter = Nearest(round, ways.wide, at, false, kThreat))
        return hunter->object.Position();
    const Character* target = Nearest(round, ways.wide, at, true);
    if (!target) target = Nearest(round, ways.wide, at, false, std::numeric_limits<float>::max());
    return target ? ways.Step(at, target->object.Position()) : at;
}

} // namespace

bool SolveArena(const SolverHand& hand) {
    CharacterRound* round = CharacterRound::Instance();
    if (!round) return false;
    Driver& driver = hand.Fingers();
    const Ways ways(round->Layout());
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
    // The freeze booster as soon as play begins: its free use, and after that a video, while it is offered.
    bool frozeOnce = false;
    const auto freeze = [&] {
        const std::optional<UiItem> button = FindButton("FreezeButton/btnApply");
        if (!button || !button->enabled) return;
        driver.Tap(button->center);
        frozeOnce = true;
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
        if (!frozeOnce) freeze();
        const Vec3 at = now->Arena().Player().object.Position();
        // The wanted way along the floor, as the camera shows it a step ahead of the player: a point that
        // lies in view wherever the camera turns, where the goal itself may lie behind it.
        Vec3 toward = Aim(*now, ways, at) - at;
        toward.y = 0;
        if (glm::length(toward) > 1e-3f) toward = glm::normalize(toward) * 0.5f;
        Vec2 way = Vec2(camera->WorldToScreen(at + toward)) - Vec2(camera->WorldToScreen(at));
        // Held against something that moves about: step aside for a while.
        stuck = Flat(at, lastAt) < 0.05f && glm::length(way) > 1 ? stuck + 1 : 0;
        lastAt = at;
        if (stuck > 6) detour = 10;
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
