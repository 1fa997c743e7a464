#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"
#include "puzzle/level/layout.h"

namespace game {

class WorldAPI;

/// Builds what every flat level has, whatever its mode: the LevelManager with its 2D physics queries, the
/// panel behind the pieces, and the WorldAPI, which is returned for the mode to fill.
WorldAPI& BuildLevelFrame(Scene& scene, float panelY = layout::kArtArea.Center().y);

/// Builds what the boards need in the main scene, and gives PrefabStorage, which must exist, their templates.
void BuildBoardServices(Scene& mainScene);

} // namespace game
