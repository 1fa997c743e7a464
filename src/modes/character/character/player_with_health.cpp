/*
 * Puts a count of hits in front of the base class's death. Die takes one hit off and passes on to
 * Character::Die only when none is left; before that it plays the splash and reports survival.
 * Revive and Renew run the base version first and then refill the count, through the same setter
 * that moves the bar.
 */
#include "modes/character/character/player_with_health.h"

#include "engine/render/particle_emitter.h"
#include "modes/character/hud/cooldown_sprite.h"
#include "modes/character/ragdoll/blood_controller.h"

namespace game {

void PlayerWithHealth::Revive() {
    Character::Revive();
    SetCurrentHealth(maxHealth);
}

void PlayerWithHealth::Renew(bool /*isResetCollector*/) {
    Character::Renew(false);
    SetCurrentHealth(maxHealth);
}

void PlayerWithHealth::SetCurrentHealth(int value) {
    currentHealth = value;
    // The casts avoid integer division, which would show 4 of 5 as 0 instead of 0.8.
    SetBar(maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0);
}

CooldownSprite* PlayerWithHealth::HeathBar() const {
    return heathBar.Get();
}

void PlayerWithHealth::SetBar(float ratio) {
    barRatio = ratio;
    if (heathBar) heathBar->SetValue(ratio);
}

bool PlayerWithHealth::Die(Character* killer) {
    if (!CanDie()) return false;
    // Raised before the count drops, so listeners still read the health from before this hit.
    OnGetHit.Raise(*this);
    SetCurrentHealth(currentHealth - 1);
    if (currentHealth <= 0) return Character::Die(killer);
    Splash(killer);
    return false;
}

void PlayerWithHealth::Splash(const Character* killer) {
    if (!bloodSplashFX) return;
    // With no killer, a kill zone for one, the splash plays as it stands.
    if (killer) {
        const Vec3 at = object.Position();
        Vec3 from = killer->object.Position();
        // Levelling the heights keeps the splash from tilting up or down.
        from.y = at.y;
        // Two figures on one spot give no direction to normalize.
        if (glm::length(at - from) > 1e-5f) {
            bloodSplashFX->SetRotation(LookAlong(at - from));
        }
    }
    if (auto* blood = bloodSplashFX->Get<BloodController>()) {
        blood->SplashBlood();
    } else if (auto* particles = bloodSplashFX->Get<ParticleEmitter>()) {
        particles->Play();
    }
}

} // namespace game
