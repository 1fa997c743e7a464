#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

/// While one exists, OnCreate and OnEnable wait, so that a tree can be wired up before any of it runs.
/// They then run in the order the components were made. Scene builders, templates and component
/// constructors already run under one.
class HoldHooks {
public:
    HoldHooks();
    ~HoldHooks() noexcept(false);
    HoldHooks(const HoldHooks&) = delete;
};

/// What stays as it was when an object changes parent.
enum class Keep { Local, World };

/// A node of a scene's tree: a name, a transform and components. Its scene owns it; hold it by Ref.
class Object final : public Owner {
public:
    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    Object& SetLayer(int value);

    // The tree. Siblings are in drawing order, the last in front.

    /// The child is active and on this object's layer.
    Object& CreateChild(std::string childName);
    Scene& GetScene() const { return *scene; }
    Object* Parent() const { return parent; }
    /// The topmost object of its tree: itself when it has no parent.
    Object& Root() { return parent ? parent->Root() : *this; }
    const Object& Root() const { return parent ? parent->Root() : *this; }
    /// Copy it before a loop that adds, moves or removes children.
    const std::vector<Object*>& Children() const { return children; }
    /// The object moves to its new parent's scene; with no parent it becomes a root of the scene it is in.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// A descendant by its names joined with '/', or null.
    Object* Find(std::string_view path) const;
    /// The names from the root down, joined with '/'.
    std::string Path() const;
    /// True for the object itself, too.
    bool IsInside(const Object& ancestor) const;

    bool IsActive() const { return active; }
    /// Active, and so is every ancestor.
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool value);

    /// At the end of the frame, with all its descendants.
    void Destroy();
    /// At once: the hooks run and Refs read as empty before this returns.
    void DestroyNow();

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        // A hook that T does not override is never called.
        using Inherited = void (Component::*)();
        constexpr FrameHooks hooks = {!requires {requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; }
};
const HoldHooks hold;
const Construction construction(*this);
T* component = new T(std::forward<Args>(args)...);
Adopt(component, hooks);
return *component;
} // namespace engine

/// The first component that is a T (any base or interface), or null.
template <class T>
T* Get() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
}

/// On this object or its nearest ancestor that has one.
template <class T>
T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
}

/// On this object and all its descendants, inactive ones included, depth first.
template <class T>
std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    VisitComponents([&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
}

template <class T>
T* GetInChildren() const {
    const std::vector<T*> found = GetAllInChildren<T>();
    return found.empty() ? nullptr : found.front();
}

const std::vector<std::unique_ptr<Component>>& Components() const {
    return components;
}

// The transform. "Local" is relative to the parent; the rest is in world space.

Vec3 LocalPosition() const {
    return localPosition;
}
Quat LocalRotation() const {
    return localRotation;
}
Vec3 LocalScale() const {
    return localScale;
}
/// Degrees about z, in -180..180.
float LocalAngle() const;
Object& SetLocalPosition(Vec3 value);
Object& SetLocalRotation(Quat value);
Object& SetLocalAngle(float degrees);
Object& SetLocalScale(Vec3 value);
Object& SetLocalScale(float uniform) {
    return SetLocalScale(Vec3(uniform));
}

Vec3 Position() const {
    return WorldMatrix()[3];
}
Quat Rotation() const;
Vec3 WorldScale() const;
float Angle() const;
Object& SetPosition(Vec3 value);
Object& SetRotation(Quat value);
Object& SetAngle(float degrees);

const Mat4& WorldMatrix() const;
Vec3 ToWorld(Vec3 localPoint) const;
/// The origin when the object is scaled to nothing.
Vec3 ToLocal(Vec3 worldPoint) const;
/// Changes whenever the world transform may have, so that what derives from it can be cached.
uint32_t TransformVersion() const;

struct FrameHooks {
    bool update;
    bool lateUpdate;
    bool fixedUpdate;
};

private:
friend class Lifecycle;
friend class Scene;

/// Tells the component under construction which object it is for.
struct Construction {
    explicit Construction(Object& object);
    ~Construction();
    Object* outer;
};

Object(std::string name, Scene& scene, Object* parent);
void Adopt(Component* component, FrameHooks hooks);
void VisitComponents(const std::function<void(Component&)>& visit) const;
std::vector<Object*>& Siblings() const;
void MoveToScene(Scene& newScene);
void InvalidateWorld();

Scene* scene;
Object* parent;
std::vector<Object*> children;
std::vector<std::unique_ptr<Component>> components;
int layer = 0;
bool active = true;
bool activeInTree = true;
bool dying = false;

Vec3 localPosition{0};
Quat localRotation = kNoRotation;
Vec3 localScale{1};
mutable Mat4 world{1};
/// Made with `world`: the parents' rotations and the object's own, in that order.
mutable Quat worldRotation = kNoRotation;
mutable bool worldIsStale = true;
mutable uint32_t transformVersion = 0;
}
;

/// A recipe for an object that is made many times. Pools tell templates apart by address.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
};

/// Under `parent`, or as a root of the active scene.
Object& Instantiate(const Template& source, Object* parent = nullptr);

/// How many objects are alive.
int ObjectCount();

} // namespace engine
