#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

/// Keeps at most one scene of the catalogue loaded beside the main scene. The latest request wins.
class SceneSwapper : public Owner {
public:
    /// Unloads the present scene and loads this one, in a later frame. `onDone` is told why it failed, if it
    /// did.
    void Swap(std::string key, std::function<void(const std::string& error)> onDone);
    bool IsSwapping() const { return pending && !pending->isDone; }

private:
    Ref<Scene> current;
    std::shared_ptr<SceneLoad> pending;
};

} // namespace game
