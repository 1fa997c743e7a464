/*
 * Loads, closes and searches scenes. The load and unload calls only queue a request and return its
 * SceneLoad; RunSceneLoads later carries the queue out in order and raises onDone. The shared
 * table holds the persistent scene, the loaded ones, the builders that fill them and the queue. A
 * closed scene stays in the table, retired, until a later RunSceneLoads sweeps it out.
 */
#include "engine/scene/scene.h"

#include <map>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "platform/log.h"
#include "platform/memory.h"

namespace engine {
namespace {

struct Registered {
    std::string key;
    SceneBuilder builder;
};

struct Request {
    std::shared_ptr<SceneLoad> load;
    std::function<void(SceneLoad&)> carryOut;
};

struct Scenes {
    Scene persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::map<int, Registered> byIndex;
    SceneBuilder catalogue;
    std::vector<Request> requests;
};

// Never destroyed: what is still loaded when the process ends stays reachable and runs no hooks.
Scenes& All() {
    static auto* scenes = new Scenes;
    return *scenes;
}

std::shared_ptr<SceneLoad> Enqueue(std::function<void(SceneLoad&)> carryOut) {
    // The caller and the queue share the SceneLoad, so the caller can cancel it or listen to
    // onDone before it runs, or drop it without stopping the load.
    All().requests.push_back({std::make_shared<SceneLoad>(), std::move(carryOut)});
    return All().requests.back().load;
}

void CloseLoadedScenes() {
    for (size_t i = All().loaded.size(); i-- > 0;) All().loaded[i]->Close();
}

Scene& Open(std::string key) {
    return *All().loaded.emplace_back(std::make_unique<Scene>(std::move(key)));
}

// On failure the objects made so far are destroyed, load.scene stays null and load.error holds the
// reason.
void Build(Scene& scene, const SceneBuilder& builder, SceneLoad& load) {
    try {
        if (!builder) throw std::runtime_error("there is no such scene");
        // Lives inside the try block, so it has ended before the catch closes a half-built scene.
        const HoldHooks hold;
        builder(scene);
        load.scene = scene;
    } catch (const std::exception& failure) {
        load.error = failure.what();
        platform::LogError("Cannot load the scene {}: {}", scene.Key(), load.error);
        scene.Close();
    }
}

} // namespace

Object& Scene::Create(std::string name) {
    return Lifecycle::CreateObject(std::move(name), *this, nullptr);
}

void Scene::Take(Object& object) {
    if (object.dying) return;
    object.SetParent(nullptr);
    // Leaves the old list before the move and joins roots after it, so a root taken by its own
    // scene is listed once, now last.
    std::erase(object.Siblings(), &object);
    object.MoveToScene(*this);
    roots.push_back(&object);
}

void Scene::Close() {
    // Last made, first gone: what was made first is what the rest leans on. Everything is disabled
    // before anything is destroyed, so OnDisable can still reach the whole scene.
    for (size_t i = roots.size(); i-- > 0;) {
        // Disabling one root may remove others. With five roots, if disabling the last removes
        // three, indices 3 and 2 are skipped and the loop goes on at 1.
        if (i < roots.size()) roots[i]->SetActive(false);
    }
    while (!roots.empty()) roots.back()->DestroyNow();
    // The persistent scene is emptied but stays alive, so it can be filled again and Refs to it
    // still hold.
    if (this != &PersistentScene()) Retire();
}

void RegisterScene(int index, std::string key, SceneBuilder builder) {
    All().byIndex[index] = {std::move(key), std::move(builder)};
}

void SetSceneCatalogue(SceneBuilder builder) {
    All().catalogue = std::move(builder);
}

std::shared_ptr<SceneLoad> LoadScene(int index) {
    return Enqueue([index](SceneLoad& load) {
        // An unknown index yields an entry without a builder. The loaded scenes and the active one
        // then stay as they are, and Build reports the failure.
        const Registered& entry = All().byIndex[index];
        if (entry.builder) CloseLoadedScenes();
        Scene& scene = Open(entry.key);
        // Set before the build, so a builder that asks for ActiveScene gets the new scene. If the
        // build fails, Close retires the scene and ActiveScene falls back to the persistent one.
        if (entry.builder) All().active = scene;
        Build(scene, entry.builder, load);
    });
}

std::shared_ptr<SceneLoad> LoadSceneAdditive(std::string key) {
    return Enqueue([key = std::move(key)](SceneLoad& load) { Build(Open(key), All().catalogue, load); });
}

std::shared_ptr<SceneLoad> UnloadScene(Ref<Scene> scene) {
    return Enqueue([scene](SceneLoad&) {
        // A scene that is gone by then is no error: the request still finishes and raises onDone.
        if (scene) scene->Close();
    });
}

Scene& ActiveScene() {
    return All().active ? *All().active : All().persistent;
}

Scene& PersistentScene() {
    return All().persistent;
}

void KeepAcrossLoads(Object& object) {
    PersistentScene().Take(object);
}

std::vector<Scene*> LoadedScenes() {
    std::vector<Scene*> scenes = {&All().persistent};
    for (const auto& scene : All().loaded) {
        if (scene->IsAlive()) scenes.push_back(scene.get());
    }
    return scenes;
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
    std::vector<Object*> found;
    const std::function<void(Object&)> visit = [&](Object& object) {
        // An inactive object hides its whole subtree, as the walk does not go below it.
        if (!object.IsActive()) return;
        if (object.tag == tag) found.push_back(&object);
        for (Object* child : object.Children()) visit(*child);
    };
    for (const Scene* scene : LoadedScenes()) {
        for (Object* root : scene->Roots()) visit(*root);
    }
    return found;
}

Object* FindWithTag(std::string_view tag) {
    const std::vector<Object*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

void detail::RunSceneLoads() {
    // Scenes closed by the requests below are kept until the next call, so pointers to them
    // outlast the listeners of onDone.
    std::erase_if(All().loaded, [](const auto& scene) { return !scene->IsAlive(); });
    bool built = false;
    // The queue is emptied first, so a load requested by a builder or a listener waits for the
    // next call and cannot disturb this loop.
    for (const Request& request : std::exchange(All().requests, {})) {
        SceneLoad& load = *request.load;
        if (load.isCancelled) continue;
        request.carryOut(load);
        load.isDone = true;
        // Raised for failed loads too; a listener tells them apart by load.error.
        load.onDone.Raise(load);
        built = true;
    }
    // What the scenes just closed and the drawing since the last load have freed is kept by the allocator
    // for reuse; a level's build is the moment to hand it back.
    if (built) platform::ReturnFreedMemory();
}

void detail::CloseAllScenes() {
    CloseLoadedScenes();
    PersistentScene().Close();
    // Comes last, to drop also what was requested while the scenes were closing.
    All().requests.clear();
}

void detail::ForgetAllScenes() {
    CloseAllScenes();
    All().loaded.clear();
    All().active = nullptr;
    All().byIndex.clear();
    All().catalogue = nullptr;
}

} // namespace engine
