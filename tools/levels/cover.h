#pragma once

#include <vector>

#include "levels/screws.h"
#include "puzzle/level/level_file.h"

namespace levels {

using namespace game;

/// The radius of the circle that an outline sweeps when it turns about the pivot.
float Reach(const std::vector<Vec2>& outline, Vec2 pivot);

/// Which screws each plate can get in the way of. It stands in for the physics, which makes the tool's
/// model fast enough to play a level many thousand times.
class Cover {
public:
    struct Plate {
        /// Its own screws.
        Screws screws;
        /// The screws of all layers behind it, and those of them that it covers at rest or passes in falling.
        Screws behind;
        Screws atRest;
        Screws falling;
        /// The screws of the plates of its own layer that it could land on.
        Screws obstacles;
    };

    /// What the screw's plate covers when it is left on this screw alone.
    struct Pivot {
        Screws hanging;
        /// At any angle.
        Screws swinging;
    };

    explicit Cover(const LevelFile& level);

    /// Of the screws still on the art, those uncovered once all has settled, if no plates collide.
    Screws Uncovered(const Screws& left) const;
    /// Of the screws still on the art, those that a combo dash has revealed; on other boards all.
    Screws Revealed(const Screws& left) const;

    Screws all;
    std::vector<Plate> plates;
    /// By screw.
    std::vector<Pivot> pivots;

private:
    /// The screws of each layer in use, from the front.
    std::vector<Screws> layers;
    int shownLayers = 0;
};

} // namespace levels
