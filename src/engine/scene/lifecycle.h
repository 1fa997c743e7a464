#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Makes and frees objects and decides when each hook runs. Internal to engine/scene.
class Lifecycle {
public:
    static Object& CreateObject(std::string name, Scene& scene, Object* parent);
    /// Returns the object that the component under construction is for.
    static Object& BeginComponent(Component& component);
    static void FinishComponent(Component& component, Object::FrameHooks hooks);

    /// Runs whichever of OnCreate, OnEnable and OnDisable the component's state now calls for.
    static void Refresh(Component& component);
    static void RefreshTree(Object& root);

    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(Object& object);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunFixedUpdates();
    /// Carries out the frame's destructions and frees the memory.
    static void EndFrame();

private:
    static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)());
    static void PropagateActivity(Object& object, std::vector<Component*>& affected);
    static void End(Component& component);
    static void Bury(Object& object);
    static void DestroyNow(Component& component);
};

} // namespace engine
