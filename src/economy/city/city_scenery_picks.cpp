#include "economy/city/city_scenery_picks.h"

#include <glm/geometric.hpp>

namespace game {

CityWalker::Action CityWalker::ChooseAction(Random& random) {
    return random.Range(0, 2) == 0 ? Action::Wander : Action::Idle;
}

float CityWalker::ActionSeconds(Random& random) const {
    return random.Range(actionInterval.x, actionInterval.y);
}

engine::Vec3 CityWalker::Wander(engine::Vec3 position, const std::vector<engine::Vec3>& waypoints,
                                Random& random, const std::function<bool(engine::Vec3)>& reaches) {
    if (waypoints.empty()) return currentDestination;
    if (glm::distance(position, currentDestination) >= kNearEnough && reaches(currentDestination))
        return currentDestination;
    // From a random one on, the first it reaches: any reachable waypoint is found, and one plan is enough
    // where every waypoint is reachable, as in a town whose layout passed its checks.
    const int count = static_cast<int>(waypoints.size());
    const int first = random.Range(0, count);
    for (int step = 0; step < count; ++step) {
        currentDestination = waypoints[(first + step) % count];
        if (reaches(currentDestination)) break;
    }
    return currentDestination;
}

std::optional<int> CityWalker::UpdatePose(float deltaTime, float gameTime, float velocity, Random& random) {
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
