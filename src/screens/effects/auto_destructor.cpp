/*
 * Each component here waits for one signal, a timer started on activation or an emitter's stop
 * event, and then disables, pools or destroys its own object.
 */
#include "screens/effects/auto_destructor.h"

#include "core/scene/simple_pool.h"
#include "engine/render/particle_emitter.h"

namespace game {

void AutoDestructor::OnEnable() {
    removal = After(timeDestroy, [this] { Remove(); });
}

void AutoDestructor::Remove() {
    // The flag outranks the enum: with the defaults, true and Disable, the object goes to the
    // pool.
    switch (isPutToPool ? TypeDestroy::PutToPool : typeDestroy) {
        case TypeDestroy::Disable:
            return object.SetActive(false);
        case TypeDestroy::PutToPool:
            return SimplePool::Despawn(object);
        case TypeDestroy::Destroy:
            return object.Destroy();
    }
}

void AutoDestructorFX::OnCreate() {
    if (auto* emitter = object.Get<ParticleEmitter>())
        emitter->onStopped.Add(this, [this] { object.SetActive(false); });
}

void DespawnFx::OnCreate() {
    if (auto* emitter = object.Get<ParticleEmitter>())
        emitter->onStopped.Add(this, [this] { SimplePool::Despawn(object); });
}

} // namespace game
