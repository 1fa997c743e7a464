#pragma once

#include "engine/ui/rect.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class MascotAnimation;
class RoadTrack;

/// The mascots that wait beside the road.
class StageLobby : public Component {
public:
    /// Dresses them as the best of the rankings.
    void Init();

    std::vector<Ref<MascotAnimation>> mascots;
};

/// Plants trees, bushes and mascots in the bends of the road.
void AddRoadScenery(RoadTrack& road, int nodeCount);

} // namespace game
