#include "screens/road/road_scenery.h"

#include "economy/rankings/simulated_rankings.h"
#include "engine/ui/image.h"
#include "screens/lobby/mascot_animation.h"
#include "screens/road/road_track.h"

namespace game {

void StageLobby::Init() {
    for (int i = 0; i < std::ssize(mascots); ++i) {
        mascots[i]->Init(ContentGlobalHelper::CalculateRankAvatar(i + 1));
    }
}

void AddRoadScenery(RoadTrack& road, int nodeCount) {
    constexpr float kLeastBend = 85; // Nearer the middle than this, the road leaves no room.
    constexpr float kDistance = 320;
    StageLobby& stage = road.object.Add<StageLobby>();
    // From the top down, so that what is nearer is in front.
    for (int node = nodeCount - 1; node >= 0; --node) {
        const auto place = static_cast<float>(node);
        const float swing = road.SwingAt(place);
        if (std::abs(swing) < kLeastBend) continue;
        Rect& plot = AddChild(road, "plot");
        road.Stand(plot.object, place, -std::copysign(kDistance, swing));
        if (node % 3 == 0) {
            AddChild<Image>(plot, "tree", "backdrops/tree").At(0, 40).Sized(220, 220);
            continue;
        }
        if (node % 3 == 1 && node > 1) {
            // Only the one beside the next level moves, or the lobby would be full of voices.
            const bool isLively = node == 4;
            stage.mascots.emplace_back(
                AddChild<MascotAnimation>(plot, "mascot", isLively).At(0, 64).Sized(124, 124));
        }
        AddChild<Image>(plot, "bush", "backdrops/bush").Sized(190, 114);
    }
    stage.Init();
}

} // namespace game
