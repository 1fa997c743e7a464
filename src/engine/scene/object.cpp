/*
 * Keeps the scene tree: an object points to its parent and is listed among the parent's children,
 * or among its scene's roots when it has none. Changes of parent or activity update these links
 * and flags first and then call Lifecycle::RefreshTree, which runs the hooks that follow.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {

Object::Object(std::string name, Scene& scene, Object* parent)
    : name(std::move(name)), scene(&scene), parent(parent) {
    if (parent) {
        layer = parent->layer;
        activeInTree = parent->activeInTree;
    }
    Siblings().push_back(this);
}

Object& Object::SetLayer(int value) {
    layer = value;
    return *this;
}

Object& Object::CreateChild(std::string childName) {
    return Lifecycle::CreateObject(std::move(childName), *scene, this);
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : scene->roots;
}

void Object::SetParent(Object* newParent, Keep keep) {
    // Moving under itself or a descendant would close a loop in the tree, so such a call does
    // nothing.
    if (newParent == parent || dying || (newParent && (newParent->dying || newParent->IsInside(*this))))
        return;
    // Read before the move, as world values depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings() goes by `parent`, so the object must leave the old list before `parent` changes
    // and join the new one after.
    std::erase(Siblings(), this);
    parent = newParent;
    if (parent) MoveToScene(*parent->scene);
    Siblings().push_back(this);
    InvalidateWorld();

    if (keep == Keep::World) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scaled by 2 gives a local scale of 3. A parent flat on
        // some axis would mean dividing by zero, so the local scale then stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    // By index, because a hook may add components.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged(keep == Keep::World);
    Lifecycle::RefreshTree(*this);
}

void Object::MoveToScene(Scene& newScene) {
    if (scene == &newScene) return;
    scene = &newScene;
    for (Object* child : children) child->MoveToScene(newScene);
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal: among four siblings, MoveToFront passes 4, three remain, and the
    // object goes in at 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::MoveToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        Object* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        // Siblings may share a name: for "a/b", a first "a" without a "b" does not stop the search
        // from trying the next "a".
        if (found) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Object::SetActive(bool value) {
    if (active == value) return;
    active = value;
    // Under an inactive ancestor `activeInTree` does not change, so no hook runs.
    Lifecycle::RefreshTree(*this);
}

void Object::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Object::DestroyNow() {
    Lifecycle::DestroyNow(*this);
}

void Object::Adopt(Component* component, FrameHooks hooks) {
    components.emplace_back(component);
    Lifecycle::FinishComponent(*component, hooks);
}

void Object::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const Object* child : children) child->VisitComponents(visit);
}

Object& Instantiate(const Template& source, Object* parent) {
    // Released on return, so the hooks run on the finished tree before the caller gets the object.
    const HoldHooks hold;
    Object& object = parent ? parent->CreateChild(source.name) : ActiveScene().Create(source.name);
    source.build(object);
    return object;
}

} // namespace engine
