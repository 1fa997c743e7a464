/*
 * Ties the visibility of bars to their collisions and turns contacts into sounds. The two sound
 * components subscribe on start to the collider on their own object, which must exist by then.
 */
#include "puzzle/physics/bar_skin.h"

#include "core/scene/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void BarSkin::OnStart() {
    if (bar) barCollider = bar->object.GetInParents<Collider2D>();
    // Applies the current state once, because a SetVisual that ran before this lookup had no
    // collider to switch.
    if (barCollider) barCollider->SetEnabled(isActiveVisualComboDash);
}

void BarSkin::SetVisual(bool isActive) {
    ComboDashElement::SetVisual(isActive);
    if (barCollider) barCollider->SetEnabled(isActive);
}

void BarSound::OnStart() {
    object.Get<Collider2D>()->onCollisionEnter.Add(this, [](const Collision2D& hit) {
        if (PhysicHelper::IsLink(hit.other.object)) SoundManager::Instance()->PlayWoodHitSound();
    });
}

void ScrewSound::OnStart() {
    object.Get<Collider2D>()->onCollisionEnter.Add(this, [](const Collision2D& hit) {
        // Compared with the squared speed, which saves a root: a speed of 0.3 gives 0.09 and stays
        // silent, 0.4 gives 0.16 and sounds.
        constexpr float kLeastSpeedSquared = 0.1f;
        const Object* striker = PhysicHelper::BarOrChainOf(hit.other.object);
        if (!striker || glm::dot(hit.relativeVelocity, hit.relativeVelocity) < kLeastSpeedSquared) return;
        // Any part of a bar knocks, but a chain clinks only when the part that hit is on a link
        // layer, so its rings are silent.
        if (striker->tag == tags::kBar) {
            SoundManager::Instance()->PlayWoodHitSound();
        } else if (PhysicHelper::IsLink(hit.other.object)) {
            SoundManager::Instance()->PlayChainHitSound();
        }
    });
}

} // namespace game
