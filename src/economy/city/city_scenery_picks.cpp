/*
 * Draws the random decisions behind a town's people and props: walk or idle, where to walk, when
 * to shift pose, which model variants and which tint to show. The results are plain values for a
 * caller to act on, and nothing here touches the scene. Wander and UpdatePose carry state between
 * calls, in currentDestination and poseChangeTime.
 */
#include "economy/city/city_scenery_picks.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace game {

CityWalker::Action CityWalker::ChooseAction(Random& random, bool crowded) {
    const bool wanders = random.Range(0, 2) == 0;
    return wanders || crowded ? Action::Wander : Action::Idle;
}

bool CityWalker::IsCrowded(engine::Vec3 point, std::span<const engine::Vec3> others) {
    return std::ranges::any_of(others, [point](engine::Vec3 other) {
        return glm::distance(engine::Vec2(point.x, point.z), engine::Vec2(other.x, other.z)) < kPersonalSpace;
    });
}

float CityWalker::ActionSeconds(Random& random) const {
    return random.Range(actionInterval.x, actionInterval.y);
}

engine::Vec3 CityWalker::Wander(engine::Vec3 position, const std::vector<engine::Vec3>& waypoints,
                                Random& random, const std::function<bool(engine::Vec3)>& reaches,
                                std::span<const engine::Vec3> taken) {
    if (waypoints.empty()) return currentDestination;
    // The checks run from cheap to dear: reaches plans a path, so it is asked last, and just for a
    // target still worth keeping.
    if (glm::distance(position, currentDestination) >= kNearEnough && !IsCrowded(currentDestination, taken) &&
        reaches(currentDestination))
        return currentDestination;
    // From a random one on, the first free one it reaches, else the first it reaches: any reachable waypoint
    // is found, and one plan is enough where every waypoint is reachable and free, as in a town whose layout
    // passed its checks.
    const int count = static_cast<int>(waypoints.size());
    const int first = random.Range(0, count);
    std::optional<engine::Vec3> busy;
    for (int step = 0; step < count; ++step) {
        const engine::Vec3 candidate = waypoints[(first + step) % count];
        const bool crowded = IsCrowded(candidate, taken);
        // One busy fallback is enough, so further crowded candidates are skipped before a path is
        // planned for them.
        if (crowded && busy) continue;
        if (!reaches(candidate)) continue;
        if (!crowded) {
            currentDestination = candidate;
            return currentDestination;
        }
        busy = candidate;
    }
    // With nothing reachable, this takes the last candidate tried: of 4 waypoints from index 2 on,
    // the order is 2, 3, 0, 1, so 1.
    currentDestination = busy.value_or(waypoints[(first + count - 1) % count]);
    return currentDestination;
}

std::optional<int> CityWalker::UpdatePose(float deltaTime, float gameTime, float velocity, Random& random) {
    // Walking moves the deadline along with the clock: at 8 s with a change due at 10, three
    // seconds' walk leaves it due at 13, still 2 s off.
    if (velocity > 0) poseChangeTime += deltaTime;
    if (!(poseChangeTime < gameTime) || idlePoseCount < 1) return std::nullopt;
    poseChangeTime = gameTime + random.Range(poseChangeInterval.x, poseChangeInterval.y);
    return random.Range(0, idlePoseCount);
}

float CityWalker::AnimatorSpeed(float velocity, float agentSpeed) {
    return agentSpeed > 0 ? velocity / agentSpeed : 0;
}

std::vector<bool> PickVariants(int count, bool simultaneousActive, Random& random) {
    if (count <= 0) return {};
    std::vector<bool> shown(count, false);
    if (simultaneousActive) {
        // The draws are independent, so it may happen that no variant shows, or every one.
        for (int i = 0; i < count; ++i) shown[i] = random.Value() < 0.5f;
    } else {
        shown[random.Range(0, count)] = true;
    }
    return shown;
}

std::optional<engine::Color> PickColor(const std::vector<engine::Color>& palette, Random& random) {
    if (palette.empty()) return std::nullopt;
    return random.Pick(palette);
}

} // namespace game
