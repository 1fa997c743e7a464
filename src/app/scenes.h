#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace engine {
class Json;
}

namespace game {

/// Tells the engine how every scene is built and asks for the start scene. Call it once, with the storage
/// open.
void StartGame();

void BuildStartScene(Scene& scene);
void BuildMainScene(Scene& scene);
/// The scenes that load beside the main one, by their key: "Level12" is the file levels/Level12.json, and a
/// city map's key is its town.
void BuildCatalogueScene(Scene& scene);
/// Builds a level of whichever mode its file names. Throws ContentError.
void BuildLevelScene(Scene& scene, const Json& file);

} // namespace game
