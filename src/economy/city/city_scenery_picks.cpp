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
                                Random& random) {
    if (!waypoints.empty() && glm::distance(position, currentDestination) < kNearEnough)
        currentDestination = random.Pick(waypoints);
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
