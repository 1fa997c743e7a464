/*
 * Creates the object for a singleton in the persistent or the active scene, and keeps one that
 * came with a scene across loads when asked to.
 */
#include "core/scene/singleton.h"

#include "engine/scene/scene.h"

namespace game {

Object& SingletonAttribute::CreateObject() const {
    Scene& scene = IsDontDestroy ? PersistentScene() : ActiveScene();
    // "Popup/WaitingCanvas" gives "WaitingCanvas". Without a slash, rfind returns npos, which plus
    // 1 wraps to 0 and keeps the whole name.
    return scene.Create(std::string(Name.substr(Name.rfind('/') + 1)));
}

void SingletonAttribute::Adopt(Object& object) const {
    if (IsDontDestroy && &object.GetScene() != &PersistentScene()) KeepAcrossLoads(object);
}

} // namespace game
