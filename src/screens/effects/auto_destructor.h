#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

// Components that clear an effect away when it is over.
namespace game {

/// Removes its object a fixed time after each activation.
class AutoDestructor : public Component {
public:
    enum class TypeDestroy { Disable, PutToPool, Destroy };

    explicit AutoDestructor(float timeDestroy = 1.5f) : timeDestroy(timeDestroy) {}

    float timeDestroy; // seconds
    /// While set, `typeDestroy` does not count.
    bool isPutToPool = true;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

private:
    void OnEnable() override;
    void OnDisable() override { removal.Cancel(); }
    void Remove();

    Timer removal;
};

/// Deactivates its object when the ParticleEmitter on it has stopped.
class AutoDestructorFX : public Component {
    void OnCreate() override;
};

/// Returns its object to the pool when the ParticleEmitter on it has stopped.
class DespawnFx : public Component {
    void OnCreate() override;
};

} // namespace game
