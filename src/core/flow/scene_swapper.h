#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

/// Keeps at most one scene of the catalogue loaded beside the main scene. The latest request wins.
class SceneSwapper : public Owner {
public:
    /// Is told why the load failed; on success the text is empty.
    using Completion = std::function<void(const std::string& error)>;

    /// Unloads the present scene in the next frame, and loads this one in the frame after.
    void Swap(std::string key, Completion onDone);
    /// Unloads the present scene in the next frame, and loads none in its place.
    void Clear(std::function<void()> onDone);
    bool IsSwapping() const { return pending && !pending->isDone; }

private:
    void Load(std::string key, Completion onDone);

    Ref<Scene> current;
    std::shared_ptr<SceneLoad> pending;
};

} // namespace game
