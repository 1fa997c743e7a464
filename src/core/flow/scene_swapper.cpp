#include "core/flow/scene_swapper.h"

namespace game {

void SceneSwapper::Swap(std::string key, std::function<void(const std::string& error)> onDone) {
    if (pending) pending->isCancelled = true;
    if (current) UnloadScene(std::exchange(current, nullptr));

    pending = LoadSceneAdditive(std::move(key));
    pending->onDone.Add(this, [this, onDone = std::move(onDone)](SceneLoad& load) {
        if (load.isCancelled) {
            // The scene asked for another while it was being built.
            if (load.scene) load.scene->Close();
            return;
        }
        current = load.scene;
        onDone(load.error);
    });
}

} // namespace game
