#include "core/flow/scene_swapper.h"

namespace game {

void SceneSwapper::Swap(std::string key, Completion onDone) {
    if (pending) pending->isCancelled = true;
    pending = UnloadScene(current);
    pending->onDone.Add(this, [this, key = std::move(key), onDone = std::move(onDone)](SceneLoad& unload) {
        if (!unload.isCancelled) Load(key, onDone);
    });
}

void SceneSwapper::Clear(std::function<void()> onDone) {
    if (pending) pending->isCancelled = true;
    pending = UnloadScene(current);
    pending->onDone.Add(this, [onDone = std::move(onDone)](SceneLoad& unload) {
        if (!unload.isCancelled) onDone();
    });
}

void SceneSwapper::Load(std::string key, Completion onDone) {
    // A scene that asked for another while it was being built was not yet there to be unloaded.
    if (current) current->Close();
    pending = LoadSceneAdditive(std::move(key));
    pending->onDone.Add(this, [this, onDone = std::move(onDone)](SceneLoad& load) {
        current = load.scene;
        if (!load.isCancelled) onDone(load.error);
    });
}

} // namespace game
