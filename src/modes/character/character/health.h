#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// Continuous hit points beside a character. Healing waits 2 s of game time after the last damage.
class Health : public Component {
public:
    /// Healing and regeneration wait this long after damage, in seconds of game time.
    static constexpr float kHealDelay = 2;

    void OnStart() override { currentHealth = maxHealth; }

    /// Nothing while invincible. Raises OnDie at every damage that leaves it at 0 or below.
    void TakeDamage(float damage, Object* source);
    void Heal(float amount);
    /// Raises OnDie when the health is gone.
    void HandleDeath(Object* killer);
    bool CanPickup() const { return currentHealth < maxHealth; }
    float GetRatio() const { return currentHealth / maxHealth; }
    bool IsCritical() const { return GetRatio() < 1; }

    float MaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }
    float CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value) { currentHealth = value; }
    bool Invincible() const { return invincible; }
    void SetInvincible(bool value) { invincible = value; }
    /// Game time of the last damage; 0 at first, so nothing heals in the first 2 s of the clock.
    float TakeDamageTime() const { return takeDamageTime; }
    /// Whether the heal delay has passed since the last damage.
    bool MayHeal() const;

    /// The amount lost and its source.
    Event<float, Object*> OnDamaged;
    Event<float> OnHealed;
    /// The killer's object, or null.
    Event<Object*> OnDie;

private:
    float maxHealth = 10;
    float currentHealth = 0;
    bool invincible = false;
    float takeDamageTime = 0;
};

} // namespace game
