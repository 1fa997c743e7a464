/*
 * Keeps hit points within 0 and the maximum, and raises events with the amount that really
 * changed; damage also stamps the time that holds back healing.
 */
#include "modes/character/character/health.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace game {

bool Health::MayHeal() const {
    return Time::Elapsed() - takeDamageTime >= kHealDelay;
}

void Health::TakeDamage(float damage, Object* source) {
    if (invincible) return;
    const float health = std::clamp(currentHealth - damage, 0.0f, maxHealth);
    // With 3 points left, damage of 5 reports a fall of 3.
    const float fall = currentHealth - health;
    currentHealth = health;
    if (fall > 0) OnDamaged.Raise(fall, source);
    // Even a hit that takes nothing off restarts the heal delay.
    takeDamageTime = static_cast<float>(Time::Elapsed());
    if (health <= 0) OnDie.Raise(source);
}

void Health::Heal(float amount) {
    if (!MayHeal()) return;
    const float health = std::clamp(currentHealth + amount, 0.0f, maxHealth);
    const float rise = health - currentHealth;
    currentHealth = health;
    if (rise > 0) OnHealed.Raise(rise);
}

void Health::HandleDeath(Object* killer) {
    if (currentHealth <= 0) OnDie.Raise(killer);
}

} // namespace game
