/*
 * Takes a trap from getting its owner to going back to the pool. DelayedDetonate only puts a wait
 * before Detonate, which spawns the blast, restarts the sound, despawns the trap and last of all
 * has the owner kill.
 */
#include "modes/character/traps/trap.h"

#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "modes/character/character/character.h"

namespace game::character {

void Trap::SetOwner(Character* value) {
    owner = value;
    if (outline) outline->SetActive(value && value->IsPlayer());
}

float Trap::Radius() const {
    return radius * object.LocalScale().x;
}

void Trap::SetVisible(bool /*isVisible*/) {
    if (model) model->SetActive(true);
}

Routine Trap::DelayedDetonate(Ref<Character> caught, float time) {
    co_await Seconds(time);
    // The reference is read only after the wait; if it is empty by then, the trap explodes and
    // kills no one.
    Detonate(caught.Get());
}

void Trap::Detonate(Character* caught) {
    if (explosionFX) {
        const Vec3 at = model ? model->Position() : object.Position();
        SimplePool::Spawn(*explosionFX, at, kNoRotation, true).SetLocalScale(Radius());
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopSound(SoundManager::Other::MineExplode);
        sound->PlayFxSound(SoundManager::Other::MineExplode);
    }
    // Copied before the despawn, so that the kill does not depend on the field of a trap already
    // given back.
    const Ref<Character> killer = owner;
    SimplePool::Despawn(object);
    if (!caught) return;
    if (!killer) {
        LogWarning("The trap {} caught {} but has no owner, so it kills no one", object.Path(),
                   caught->object.name);
        return;
    }
    killer->Kill(*caught);
}

} // namespace game::character
