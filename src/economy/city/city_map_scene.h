#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

/// Whether a key of the scene catalogue names a map of the city.
bool IsCityMapScene(std::string_view key);

/// The current map's town: ground and streets, the plots with their sites, buildings and labels, the
/// camera rig, the pointer handler, the navigation surface and the people, and the manager that runs them.
void BuildCityMapScene(Scene& scene);

} // namespace game
