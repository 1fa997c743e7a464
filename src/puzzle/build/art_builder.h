#pragma once

#include "engine/scene/object.h"
#include "puzzle/level/level_file.h"

namespace engine {
class Animator;
class MeshRenderer;
} // namespace engine

namespace game {

class BarSkin;
class BroxScrew;

/// In the order of the level's lists.
struct LevelArt {
    std::vector<Ref<BarSkin>> plates;
    std::vector<Ref<BroxScrew>> screws;
};

/// Builds the plates, the screws that hold them and the screws' special attributes. A plate is one dynamic
/// body, hinged to a kinematic ring at each screw: on two it is fixed, on one it swings, on none it falls.
LevelArt BuildArt(Object& parent, const LevelFile& level);

/// What shows of a plate whose layer is still hidden.
MeshRenderer& AddSilhouette(BarSkin& bar, const LevelPlate& plate);

/// The creature of a special level, with the clips that its board plays.
Animator& BuildFigure(Object& parent, const std::vector<LevelPaint>& figure);

} // namespace game
