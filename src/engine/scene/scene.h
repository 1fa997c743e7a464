#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

/// A set of object trees that are loaded and unloaded together.
class Scene final : public Owner {
public:
    explicit Scene(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    const std::vector<Object*>& Roots() const { return roots; }
    Object& Create(std::string name);
    /// Moves the object here as a root.
    void Take(Object& object);
    /// Destroys every object now. Game code calls UnloadScene, which waits for the next frame.
    void Close();

private:
    friend class Object;
    std::string key;
    std::vector<Object*> roots;
};

/// A load or unload under way. It finishes in a later frame, never inside the call that asked for it.
struct SceneLoad {
    bool isDone = false;
    /// Set before it is done: nothing is built and `onDone` is not raised.
    bool isCancelled = false;
    /// Why it failed; empty on success.
    std::string error;
    Ref<Scene> scene;
    /// After the scene's components are created and before their first frame.
    Event<SceneLoad&> onDone;
};

/// Fills the scene, or throws an exception that says why it cannot. No hook runs until it returns.
using SceneBuilder = std::function<void(Scene&)>;

void RegisterScene(int index, std::string key, SceneBuilder builder);
/// The builder for every key that is not registered by index; it reads the key from the scene.
void SetSceneCatalogue(SceneBuilder builder);

/// Replaces every loaded scene.
std::shared_ptr<SceneLoad> LoadScene(int index);
/// Loads beside the scenes that are there.
std::shared_ptr<SceneLoad> LoadSceneAdditive(std::string key);
std::shared_ptr<SceneLoad> UnloadScene(Ref<Scene> scene);

/// The scene last loaded by index; before any, the one that is kept across loads.
Scene& ActiveScene();
/// Holds the objects that outlive scene loads.
Scene& PersistentScene();
/// Makes the object a root of the persistent scene.
void KeepAcrossLoads(Object& object);
/// The persistent scene first, then the others in the order they were loaded.
std::vector<Scene*> LoadedScenes();

/// Every T on an active object. It walks all scenes: not for every frame.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const Scene* scene : LoadedScenes()) {
        for (const Object* root : scene->Roots()) {
            for (T* component : root->GetAllInChildren<T>()) {
                if (component->object.IsActiveInTree()) found.push_back(component);
            }
        }
    }
    return found;
}

/// Every active object with the tag, scene by scene, each tree from the top down. Not for every frame.
std::vector<Object*> FindAllWithTag(std::string_view tag);
/// The first of them, or null.
Object* FindWithTag(std::string_view tag);

template <class T>
T* FindFirst() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

namespace detail {
void RunSceneLoads();
void CloseAllScenes();
/// Closes every scene and forgets the registered ones, the pending loads and which scene is active.
void ForgetAllScenes();
} // namespace detail

} // namespace engine
